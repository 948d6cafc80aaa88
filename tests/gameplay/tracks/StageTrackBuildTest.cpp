// Tracks built by the stage builder from the shipped templates, in the shipped game scene.
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/tracks/TrackController_Obstacle.h"
#include "gameplay/tracks/TrackController_Wall.h"
#include "tests/flow/GameScene.h"

#include <functional>

namespace Baltrix::testing {
namespace {

using Engine::Vector3;

// Looks at direct children only. The comparison yields 0 or 1, which is added to the count.
int CountNamed(const Engine::Transform& parent, std::string_view name) {
  int n = 0;
  for (const Engine::Transform* child : parent.children()) n += child->gameObject().name == name;
  return n;
}

// Puts a small hand-written layout into the loaded tables and finds the built tracks by name.
// Start has to run first, because MakeTrackStage edits the tables and the game manager of the
// running scene.
class StageTrackBuild : public GameScene {
 protected:
  // A YELLOW stage whose layout is a floor, a start point, a saw on a three-point track and
  // a moving wall and a lethal wall track.
  int MakeTrackStage() {
    const auto& stages = *tables().StageList;
    // The same index is used for the stage list and the layout list. The search has no upper
    // bound, so it needs the shipped tables to contain a YELLOW stage.
    int stage = 0;
    while (stages[stage]->THEMA != static_cast<int>(ThemaColor::YELLOW)) ++stage;
    StageData& layout = tables().Maps().StageDeployList[stage];
    layout.ObjectDeployList = {{"Floor_Tile", {0, 0, 0}, {0, 0, 0}, {9, 1, 13}},
                               {"Start_Point", {0, 0, -5}, {0, 0, 0}, {1, 1, 1}}};
    // Obstacles of the shipped layout are dropped, so the stage holds just the tracks set below.
    layout.ObstacleDeployList.clear();
    TrackData_Obstacle saw;
    // Way points are relative to the track, which is itself turned by 90 degrees. The segments are
    // 4 and 3 units long, so a mix-up between them shows in the line's length.
    saw.OnSetData(1, 0, "Track_Saw", {1, 0, 0}, {0, 90, 0}, {{0, 0, 0}, {0, 0, 4}, {3, 0, 4}});
    layout.TrackObstacle_DeployList = {saw};
    TrackData_Wall wall, dead;
    wall.OnSetData(2, 2, "Track_Wall", {-4, 0, 2}, {0, 0, 0}, {{0, 0, 0}, {6, 0, 0}});
    dead.OnSetData(2, 3, "Track_DeadWall", {-4, 0, -2}, {0, 0, 0}, {{0, 0, 0}, {8, 0, 0}});
    layout.TrackWall_DeployList = {wall, dead};
    // Record and index are set together so that they name the same stage.
    game().CurrentStageData = stages[stage];
    game().SelectedStage = stage;
    return stage;
  }

  // A function returning a reference cannot use ASSERT, which needs a void return. The expectation
  // records which track is missing, and the exception then ends the test before a null is
  // dereferenced.
  template <class Track>
  Track& TrackOnMap(std::string_view name) {
    Engine::Transform* t = game().Trf_MapParent->Find(name);
    EXPECT_NE(t, nullptr) << name;
    Track* track = t ? t->gameObject().GetComponent<Track>() : nullptr;
    if (!track) throw std::runtime_error(std::string(name) + " has no track controller");
    return *track;
  }
};

TEST_F(StageTrackBuild, EveryTrackKindIsBuiltWithItsWayPointsAndStartsMoving) {
  Start();
  MakeTrackStage();
  game().OnGameStartSetting();
  Steps(1);
  // The streamed text is evaluated only when the assertion fails, so front() is not called on an
  // empty list.
  ASSERT_TRUE(Complaints().empty()) << Complaints().front().text;
  ASSERT_TRUE(game().IsPlaying);

  auto& saw = TrackOnMap<TrackController_Obstacle>("Track_Saw");
  EXPECT_EQ(CountNamed(saw.transform(), "Track_Point"), 2);
  EXPECT_EQ(CountNamed(saw.transform(), "Track_Line"), 2);
  ASSERT_EQ(saw.WayPoints.size(), 3u);
  const Engine::Transform* second = nullptr;
  // Keeps overwriting the pointer, so it ends on the last line, the one between way points 1 and
  // 2.
  for (const Engine::Transform* child : saw.transform().children())
    if (child->gameObject().name == "Track_Line") second = child;
  ASSERT_NE(second, nullptr);
  // A line sits at the start of its segment, here the second way point in the track's own space.
  EXPECT_EQ(second->localPosition(), Vector3(0, 0, 4));
  // The segment is 3 units long and the expected scale is half of that.
  EXPECT_NEAR(second->localScale().z, 1.5f, 1e-6f);
  // Taken from world positions, so the track's own 90 degree turn is part of the direction the
  // line must face.
  const Vector3 along = Engine::Normalized(saw.WayPoints[2]->position() - saw.WayPoints[1]->position());
  EXPECT_NEAR(Engine::Distance(second->forward(), along), 0, 1e-5f);

  ASSERT_TRUE(saw.ObstacleCtrl);
  EXPECT_EQ(&saw.ObstacleCtrl->transform(), saw.MoveTarget.get()) << "the saw is the mover";
  EXPECT_EQ(saw.ObstacleCtrl->transform().parent(), &saw.transform());
  // A copy of the position, so it stays put while the saw moves on.
  const Vector3 sawAt = saw.MoveTarget->position();
  Steps(30);
  EXPECT_GT(Engine::Distance(saw.MoveTarget->position(), sawAt), 0.5f);

  struct WallCase {
    const char* track;
    int pieces;
    const char* piece;
  };
  // The moving wall's pieces are named after the stage's theme, which is why MakeTrackStage looks
  // for a YELLOW stage.
  for (const WallCase& c : {WallCase{"Track_Wall", 2, "MoveWall_YELLOW"}, WallCase{"Track_DeadWall", 3, "DeadWall"}}) {
    SCOPED_TRACE(c.track);
    auto& wall = TrackOnMap<TrackController_Wall>(c.track);
    EXPECT_EQ(wall.WallCount, c.pieces);
    ASSERT_EQ(wall.MoveTarget->childCount(), c.pieces);
    for (const Engine::Transform* piece : wall.MoveTarget->children()) EXPECT_EQ(piece->gameObject().name, c.piece);
    EXPECT_TRUE(wall.MoveSwitch);
  }
  EXPECT_EQ(tables().Template_Objects[14]->name, "DeadWall");

  // Building the same stage again replaces the first build. The saw and wall references taken
  // above belong to that build and must not be used after this call.
  game().OnGameStartSetting();
  Steps(1);
  EXPECT_EQ(MapRoots(), 1) << "a rebuild leaves one stage root";
  EXPECT_EQ(CountNamed(*game().Trf_MapParent, "Track_Saw"), 1);
}

TEST_F(StageTrackBuild, ATurretRidingAShippedTrackIsGoneForGoodWhenDestroyed) {
  Start();
  const auto& layouts = tables().Maps().StageDeployList;
  int stage = 0;
  // Looks for the first layout whose first obstacle track is Track_Bullet. The empty check comes
  // first because it guards the access to element 0.
  while (layouts[stage].TrackObstacle_DeployList.empty() || layouts[stage].TrackObstacle_DeployList[0].Name != "Track_Bullet")
    ++stage;
  game().SelectedStage = stage;
  game().OnGameStartSetting();
  Steps(1);
  ASSERT_TRUE(Complaints().empty()) << Complaints().front().text;

  auto& track = TrackOnMap<TrackController_Obstacle>("Track_Bullet");
  ASSERT_TRUE(track.ObstacleCtrl);
  // A separate reference to the turret itself, which reads as empty once the turret is destroyed
  // and can therefore still be tested afterwards.
  Engine::Ref<ObstacleController> turret = track.ObstacleCtrl;
  turret->OnObstacleDestroy();
  Steps(5);
  EXPECT_FALSE(turret);
  EXPECT_FALSE(track.MoveTarget) << "the turret was the mover";
  // A turret released to the pool would be waiting in this queue. Indexing creates the queue if
  // there is none, so the check holds in both cases.
  EXPECT_TRUE(PoolManager::Instance()->PooledObstacleDic["Turret_Bullet"].empty());
  EXPECT_TRUE(Complaints().empty()) << Complaints().front().text;
}

TEST_F(StageTrackBuild, EveryShippedStageBuildsWithItsTracksRunning) {
  Start();
  const int stages = static_cast<int>(tables().Maps().StageDeployList.size());
  for (int stage = 0; stage < stages; ++stage) {
    SCOPED_TRACE(stage);
    game().SelectedStage = stage;
    game().OnGameStartSetting();
    Steps(1);
    ASSERT_TRUE(Complaints().empty()) << Complaints().front().text;
    EXPECT_TRUE(game().IsPlaying);
    const StageData& layout = tables().Maps().StageDeployList[stage];
    int tracks = 0;
    // Children without a track controller are skipped, and a track adds 1 only while its
    // MoveSwitch is on. The sum therefore matches the layout's track count only if the tracks were
    // built and are running.
    for (const Engine::Transform* child : game().Trf_MapParent->children())
      if (auto* track = child->gameObject().GetComponent<TrackController>()) tracks += track->MoveSwitch;
    EXPECT_EQ(tracks, static_cast<int>(layout.TrackObstacle_DeployList.size() + layout.TrackWall_DeployList.size()));
  }
}

TEST_F(StageTrackBuild, BadTrackDataStopsTheBuildWithTheStageNamed) {
  struct Case {
    const char* what;
    std::function<void(TableManager&, StageData&)> spoil;
    std::string message;
  };
  // Each case spoils one thing in a layout that otherwise builds. Cutting the moving walls to two
  // leaves indices 0 and 1, so the YELLOW stage's theme 2 has none.
  const Case cases[] = {
      {"no track row", [](TableManager&, StageData& l) { l.TrackWall_DeployList[0].TrackIndex = 9; },
       "track 9 does not exist"},
      {"unknown track template", [](TableManager&, StageData& l) { l.TrackObstacle_DeployList[0].Name = "Track_Wobbly"; },
       "names the unknown template \"Track_Wobbly\""},
      {"no moving wall for the theme", [](TableManager& t, StageData&) { t.Template_MoveWalls.resize(2); },
       "no moving wall for theme 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start();
    const int stage = MakeTrackStage();
    // Has to come after MakeTrackStage, which would overwrite the change, and before the build
    // that reads it.
    c.spoil(tables(), tables().Maps().StageDeployList[stage]);
    game().OnGameStartSetting();
    Steps(1);
    // The log must name the stage as well as the cause, so that the faulty layout can be found.
    EXPECT_TRUE(log().Contains("stage " + std::to_string(stage), Engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains(c.message, Engine::LogLevel::Error));
    EXPECT_FALSE(game().IsPlaying);
    EXPECT_EQ(MapRoots(), 1);
    // The stage root remains but is empty: pieces placed before the error was met must not stay on
    // the map.
    EXPECT_EQ(game().Trf_MapParent->childCount(), 0);
    // The tables and the layout were changed in place, so the next case starts over in a new
    // world.
    NewWorld();
  }
}

}  // namespace
}  // namespace Baltrix::testing
