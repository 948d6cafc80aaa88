// The shipped scene started headless: the title state, building a shipped stage, a layout that
// cannot be built, and the end of a round.
#include "GameScene.h"

#include "gameplay/obstacles/BulletController.h"
#include "gameplay/player/FloatingJoystick.h"
#include "gameplay/player/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"
#include "ui/UIManager.h"

#include <cmath>

namespace Baltrix::testing {
namespace {

using Engine::Vector3;

// Looks at direct children, not deeper, so parts inside a piece do not add to the count.
int CountNamed(const Engine::Transform& root, std::string_view name) {
  int n = 0;
  for (const Engine::Transform* child : root.children()) n += child->gameObject().name == name;
  return n;
}

// Returns the first match, or null when there is none. The pointer leads into the layout's own
// list and is invalid once that list is changed.
const ObjectData* FirstNamed(const StageData& layout, std::string_view name) {
  for (const ObjectData& data : layout.ObjectDeployList)
    if (data.Name == name) return &data;
  return nullptr;
}

TEST_F(GameScene, StartsToTheTitleStateWithoutAComplaint) {
  Start();
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Complaints().empty()) << Complaints().front().text;
  EXPECT_FALSE(game().IsPlaying);
  EXPECT_FALSE(game().IsVictory);
  EXPECT_FALSE(BallShown());
  ASSERT_TRUE(game().Trf_MapParent);
  EXPECT_EQ(game().Trf_MapParent->childCount(), 0);
  EXPECT_EQ(game().Trf_MapParent->position(), Vector3(0, 0, 0));
  Engine::Transform& previews = *tables().SampleMapGroup;
  EXPECT_TRUE(previews.gameObject().activeInHierarchy());
  // The previews stand side by side along x, one interval per theme, and their group is placed by
  // the selected theme's multiple of it.
  EXPECT_FLOAT_EQ(previews.position().x, game().SelectedThema * TableManager::SAMPLE_MAP_INTERVAL);
  EXPECT_FLOAT_EQ(world().time.timeScale, game().GameTimeScale);
  EXPECT_EQ(sounds().CountPlayed("BGM"), 1) << "the music starts with the sound switch on";
}

TEST_F(GameScene, AShippedStageBuildsWithMergedTilesAndTheBallOnTheStart) {
  Start();
  const StageData& layout = tables().Maps().StageDeployList[0];
  const ObjectData* start = FirstNamed(layout, "Start_Point");
  ASSERT_NE(start, nullptr);
  // Counted from the layout rather than written as a number, so the test holds when the shipped
  // stage is edited.
  int floors = 0;
  for (const ObjectData& data : layout.ObjectDeployList) floors += data.Name == "Floor_Tile";

  game().SelectedStage = 0;
  game().OnGameStartSetting();
  Steps(1);

  EXPECT_TRUE(Complaints().empty()) << Complaints().front().text;
  EXPECT_EQ(MapRoots(), 1);
  Engine::Transform& map = *game().Trf_MapParent;
  EXPECT_EQ(CountNamed(map, "Floor_Tile"), floors);
  EXPECT_EQ(CountNamed(map, "Tiles"), 1);
  EXPECT_EQ(CountNamed(map, "Deco"), 1);
  Engine::Transform* tiles = map.Find("Tiles");
  ASSERT_NE(tiles, nullptr);
  const auto& merged = tiles->gameObject().GetComponent<Engine::MeshFilter>()->sharedMesh;
  // A cube has 6 faces with 4 vertices each, as corners are not shared between faces: 24 per
  // piece. More or fewer would mean that a piece was merged twice or left out.
  EXPECT_EQ(merged->vertexCount(), floors * 24) << "one cube per floor piece";
  for (const Engine::Transform* child : map.children()) {
    if (child->gameObject().name != "Floor_Tile") continue;
    EXPECT_FALSE(child->gameObject().GetComponentInChildren<Engine::MeshFilter>(false)) << "tiles are switched off";
  }

  // Only x and z come from the start point; the height is the fixed 0.65 of the ball.
  EXPECT_EQ(game().StartPosition, Vector3(start->Position.x, 0.65f, start->Position.z));
  EXPECT_EQ(ball().transform().position(), game().StartPosition);
  EXPECT_TRUE(BallShown());
  EXPECT_TRUE(game().IsPlaying);
  EXPECT_EQ(game().AcquireGold, 0);
  EXPECT_FALSE(tables().SampleMapGroup->gameObject().activeSelf());
  EXPECT_EQ(sounds().CountPlayed("GAME_START", SoundManager::DefaultVolume), 1);

  // Starts again without ending the round. The frame after it is needed before counting, because
  // the old root is destroyed at the end of a frame.
  game().OnGameStartSetting();
  Steps(1);
  EXPECT_EQ(MapRoots(), 1) << "a rebuild leaves one stage root";
}

// The aiming line stops at every piece the ball bounces off or dies on, and at nothing it rolls
// over or collects: the scene's aiming mask against the layers of every template's colliders.
TEST_F(GameScene, TheAimingMaskHoldsEveryPieceTheBallBouncesOff) {
  Start();
  const FloatingJoystick* joystick = world().FindObjectOfType<FloatingJoystick>();
  ASSERT_TRUE(joystick);
  // Bit n of the mask stands for layer n; the shift binds tighter than &, so this reads bit
  // piece.layer.
  const auto stops = [&](const Engine::GameObject& piece) { return (joystick->CollisionAbleLayer >> piece.layer & 1) != 0; };
  int solid = 0;
  for (const auto& file : std::filesystem::directory_iterator(Engine::FindAssetsDir() / "templates")) {
    // Walks each template's whole tree with a stack of its own. Children are pushed before a piece
    // without a collider is skipped, so colliders below such a piece are still examined.
    std::vector<const Engine::Transform*> open{&world().Service<Engine::TemplateLibrary>().Get(file.path().stem().string()).transform()};
    while (!open.empty()) {
      const Engine::GameObject& piece = open.back()->gameObject();
      open.pop_back();
      for (const Engine::Transform* child : piece.transform().children()) open.push_back(child);
      if (!piece.GetComponent<Engine::Collider>()) continue;
      const bool bounces = piece.layer == PlayerController::WallLayer || piece.CompareTag(Tags::Turret) ||
                           piece.CompareTag(Tags::BreakWall) || piece.CompareTag(Tags::ObstacleBomb);
      solid += bounces;
      // Equality checks both directions: a piece that bounces the ball but is missing from the
      // mask fails, and so does one in the mask that the ball passes.
      EXPECT_EQ(stops(piece), bounces) << file.path().stem() << "/" << piece.name;
    }
  }
  // Guards against an empty pass: if no template or no solid piece were found, the loop would have
  // nothing to disagree with.
  EXPECT_GT(solid, 6);
}

TEST_F(GameScene, TheBallStartsAtBallHeightOnTheLastStartPointOrAtTheOrigin) {
  struct Case {
    std::vector<Vector3> starts;
    Vector3 ball;
  };
  // Without a start point the ball goes to x 0 and z 0. A start at height 2 still gives 0.65, and
  // of two starts the later one in the list wins.
  const Case cases[] = {{{}, {0, 0.65f, 0}},
                        {{{2, 2, -3}}, {2, 0.65f, -3}},
                        {{{1, 0, 1}, {-2, 0, 4}}, {-2, 0.65f, 4}}};
  Start();
  for (const Case& c : cases) {
    StageData& layout = tables().Maps().StageDeployList[0];
    layout.ObjectDeployList.clear();
    layout.ObjectDeployList.push_back({"Floor_Tile", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}});
    for (const Vector3& at : c.starts) layout.ObjectDeployList.push_back({"Start_Point", at, {0, 0, 0}, {1, 1, 1}});
    game().SelectedStage = 0;
    game().OnGameStartSetting();
    // No frame is run in between: the ball must be in place when OnGameStartSetting returns.
    EXPECT_EQ(ball().transform().position(), c.ball);
    EXPECT_EQ(game().StartPosition, c.ball);
  }
}

// The merged floor and decoration are pictures only: a shot down the centre lane, over the
// stage's origin, flies on across the floor.
TEST_F(GameScene, ABulletCrossesTheMergedFloorAndDecoration) {
  Start();
  StageData& layout = tables().Maps().StageDeployList[0];
  layout.ObjectDeployList.clear();
  for (float z : {-2.0f, 0.0f, 2.0f}) layout.ObjectDeployList.push_back({"Floor_Tile", {0, 0, z}, {0, 0, 0}, {1, 1, 1}});
  // The other lists are emptied so that no obstacle or moving wall can stop the shot; if it stops,
  // the floor or the decoration did it.
  layout.ObstacleDeployList.clear();
  layout.TrackObstacle_DeployList.clear();
  layout.TrackWall_DeployList.clear();
  game().SelectedStage = 0;
  game().OnGameStartSetting();
  Steps(1);
  BulletController* bullet = PoolManager::Instance()->GetPooledProjectile(tables().Template_EnemyBullet.get(), {0, 0.65f, -3});
  ASSERT_NE(bullet, nullptr);
  // With no rotation the bullet flies along +z, from -3 over the tiles at -2, 0 and 2.
  bullet->transform().SetEulerAngles({0, 0, 0});
  bullet->OnStartMove();
  Steps(60);
  // Still moving after a second means that it hit nothing; the position shows that it really
  // travelled past the last tile.
  EXPECT_TRUE(bullet->MoveSwitch);
  EXPECT_GT(bullet->transform().position().z, 3);
}

TEST_F(GameScene, ALayoutThatCannotBeBuiltIsReportedAndLeadsBackToTheTitle) {
  struct Case {
    const char* what;
    std::function<void(TableManager&)> spoil;
    const char* message;
  };
  // Stages count from 0, so index 3 is the fourth layout, and resize(3) leaves 0 to 2. Each entry
  // spoils the tables in memory, which is why it is applied after Start() has loaded them.
  const Case cases[] = {
      {"unknown template",
       [](TableManager& t) { t.Maps().StageDeployList[3].ObjectDeployList[1].Name = "Wall_Wobbly"; },
       "stage 3 names the unknown template \"Wall_Wobbly\""},
      {"no layout", [](TableManager& t) { t.Maps().StageDeployList.resize(3); }, "stage 3 has no layout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start();
    c.spoil(tables());
    game().SelectedStage = 3;
    game().OnGameStartSetting();
    Steps(1);
    EXPECT_TRUE(log().Contains(c.message, Engine::LogLevel::Error));
    EXPECT_FALSE(game().IsPlaying);
    // One stage root remains, but it is empty: nothing of the failed build may be left under the
    // title.
    EXPECT_EQ(MapRoots(), 1);
    EXPECT_EQ(game().Trf_MapParent->childCount(), 0);
    EXPECT_TRUE(tables().SampleMapGroup->gameObject().activeSelf());
    EXPECT_FALSE(BallShown());
    // Drops the spoiled tables with the world, so the next case starts from freshly loaded ones.
    NewWorld();
  }
}

// The start button pays a chapter's entry only for a stage that can be built.
TEST_F(GameScene, AStartThatCannotBuildItsStageCostsNoActionPoint) {
  // The intact case must come first: an error logged by the spoiled one would still be found when
  // the intact one checks that there is none.
  for (const bool spoiled : {false, true}) {  // the log is the whole test's
    SCOPED_TRACE(spoiled ? "unknown template" : "intact layout");
    Start();
    if (spoiled) tables().Maps().StageDeployList[0].ObjectDeployList[1].Name = "Wall_Wobbly";
    game().Player_Action_Point = 3;
    // The conditions for the price: the chapter's first stage is the one selected. If the shipped
    // data changed that, the test stops here rather than failing on the point count.
    ASSERT_EQ(game().CurrentStageData->STAGE, 1);
    ASSERT_EQ(game().SelectedStage, 0);
    // Goes through the button's handler, since that is where paying and building meet. The intact
    // layout takes the points from 3 to 2, the spoiled one leaves them at 3.
    UIManager::Instance()->OnClickGameStart();
    EXPECT_EQ(game().Player_Action_Point, spoiled ? 3 : 2);
    EXPECT_EQ(game().IsPlaying, !spoiled);
    EXPECT_EQ(log().Contains("stage 0 names the unknown template", Engine::LogLevel::Error), spoiled);
    EXPECT_EQ(UIManager::Instance()->Title_Panel->activeSelf(), spoiled) << "back on the title";
    NewWorld();
  }
}

TEST_F(GameScene, ARoundEndsWithTheNormalSpeedRestored) {
  Start();
  game().OnGameStartSetting();
  // Stands for a round that ends while time is slowed; OnGameEnd has to set the speed back itself.
  world().time.timeScale = 0.2f;
  game().IsVictory = true;
  game().OnGameEnd();
  EXPECT_FALSE(game().IsPlaying);
  EXPECT_FLOAT_EQ(world().time.timeScale, game().GameTimeScale);
  // 90 frames are a second and a half, enough for the delayed switching off of the effect.
  Steps(90);
  EXPECT_FALSE(ball().Effect_Finish->gameObject().activeSelf()) << "the finish effect goes after the delay";
  // Reviving after the end takes up play again and is counted, here for the first time.
  game().OnPlayerRevive();
  EXPECT_TRUE(game().IsPlaying);
  EXPECT_EQ(game().ReviveCount, 1);
}

}  // namespace
}  // namespace Baltrix::testing
