/*
 * Checks how stage layouts are stored, looked up and measured, and how placed objects become
 * layout records. Stage numbers count from one, so stage n is element n - 1 of StageDeployList,
 * and storing works for a stage in the list or the one right after it. Bounds are a separate step:
 * SetMapSize fills them from the static pieces. The OnSetData overloads take either plain values
 * or a live object whose name and transform they read.
 */
#include "data/stages/MapDeployInfo.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace Baltrix {
namespace {

ObjectData Piece(const char* name, float x, float z) {
  ObjectData o;
  o.OnSetData(name, {x, 0, z}, {0, 0, 0}, {1, 1, 1});
  return o;
}

MapDeployInfo WithStages(int count) {
  MapDeployInfo info;
  for (int i = 0; i < count; ++i)
    info.StageDeployList.emplace_back(ThemaColor::BLUE, std::vector<ObjectData>{Piece("Floor_Tile", float(i), 0)},
                                      std::vector<ObstacleData>{}, std::vector<TrackData_Obstacle>{},
                                      std::vector<TrackData_Wall>{});
  return info;
}

TEST(MapDeployInfoTest, StoringAStageAppendsOnlyOneAfterTheLastAndOverwritesOtherwise) {
  struct Case {
    int existing;
    int stage;
    bool appends;
  };
  // With two layouts, stage 3 is the next free place and grows the list to three; stages 2 and 1
  // replace elements 1 and 0 and the size stays two.
  for (const Case c : {Case{0, 1, true}, Case{2, 3, true}, Case{2, 2, false}, Case{2, 1, false}}) {
    SCOPED_TRACE(testing::Message() << c.existing << " layouts, stage " << c.stage);
    MapDeployInfo info = WithStages(c.existing);
    // A new capture for each case, so the message of an appending case cannot be seen by an
    // overwriting one.
    Engine::LogCapture log;
    EXPECT_EQ(info.IsAddData(c.stage), c.appends);
    EXPECT_EQ(log.Contains("데이터 추가."), c.appends);

    info.SetStageData(ThemaColor::RED, c.stage, {Piece("Wall_Straight", 7, 7)}, {ObstacleData{}}, {}, {});
    EXPECT_EQ(info.StageDeployList.size(), std::size_t(c.existing + (c.appends ? 1 : 0)));
    const StageData* stored = info.GetStageData(c.stage);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->MapThema, ThemaColor::RED);
    ASSERT_EQ(stored->ObjectDeployList.size(), 1u);
    EXPECT_EQ(stored->ObjectDeployList[0].Name, "Wall_Straight");
    EXPECT_EQ(stored->ObstacleDeployList.size(), 1u);
    // The new piece stands at (7, 7), so a zero minimum shows that overwriting left the bounds
    // alone. A caller that replaces a layout has to call SetMapSize itself.
    if (!c.appends) {
      EXPECT_EQ(stored->MinMapSize_XZ, Engine::Vector2(0, 0)) << "bounds are not recomputed";
    }
  }
}

TEST(MapDeployInfoTest, StagesOutsideTheListHaveNoLayoutAndCannotBeStored) {
  MapDeployInfo info = WithStages(2);
  for (int stage : {0, -1, 3, 4}) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(info.GetStageData(stage), nullptr);
  }
  // Stage 3 is left out here: it has no layout yet, but with two layouts it is the place to
  // append. Stage 4 would leave a gap.
  for (int stage : {0, 4})
    EXPECT_THROW(info.SetStageData(ThemaColor::RED, stage, {}, {}, {}, {}), std::out_of_range);
  EXPECT_EQ(info.StageDeployList.size(), 2u);
  EXPECT_EQ(MapDeployInfo{}.GetStageData(1), nullptr);
}

TEST(MapDeployInfoTest, BoundsCoverStaticPiecesOnly) {
  // One piece off the origin shows that the bounds start from a piece and not from zero, which
  // would give (0, -2) and (3, 0).
  StageData single(ThemaColor::BLUE, {Piece("Floor_Tile", 3, -2)}, {}, {}, {});
  single.SetMapSize();
  EXPECT_EQ(single.MinMapSize_XZ, Engine::Vector2(3, -2));
  EXPECT_EQ(single.MaxMapSize_XZ, Engine::Vector2(3, -2));

  // An obstacle far outside the pieces: if it counted, the maximum would be (100, 100).
  ObstacleData far;
  far.OnSetData(1, "Turret_Bullet", {100, 0, 100}, {0, 0, 0});
  // Each axis is taken by itself: x runs over 3, -5, 1 and z over -2, 4, 9, so neither corner is
  // the place of a piece.
  StageData many(ThemaColor::BLUE, {Piece("Floor_Tile", 3, -2), Piece("Wall", -5, 4), Piece("Wall", 1, 9)}, {far},
                 {}, {});
  many.SetMapSize();
  EXPECT_EQ(many.MinMapSize_XZ, Engine::Vector2(-5, -2));
  EXPECT_EQ(many.MaxMapSize_XZ, Engine::Vector2(3, 9));

  StageData none;
  // Without a static piece there is nothing to measure, and that is an error, not a zero size.
  EXPECT_THROW(none.SetMapSize(), std::logic_error);
}

TEST(MapDeployInfoTest, PlacedPiecesAreStoredUnderTheirTemplateName) {
  struct Case {
    const char* pieceName;
    const char* stored;
  };
  const Case cases[] = {
      {"[D75]Deco_Cube_B_RED (3)", "[D75]Deco_Cube_B_RED"},
      {"[D75]Deco_Cube_A_YELLOW", "[D75]Deco_Cube_A_YELLOW"},
      {"[D75]Deco_Cube_PURPLE (1)", "previous"},  // no colour part: the name stays
      {"Pause_Eventer (12)", "Pause_Eventer"},
      {"Wall_Straight (4)", "Wall_Straight (4)"},
      {"Floor_Tile", "Floor_Tile"},
  };
  Engine::World world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pieceName);
    Engine::GameObject& piece = world.CreateGameObject(c.pieceName);
    ObjectData data;
    // A name set beforehand tells a name that was left alone from one that was written.
    data.Name = "previous";
    data.OnSetData(piece);
    EXPECT_EQ(data.Name, c.stored);
  }
}

TEST(MapDeployInfoTest, PlacedPiecesGiveWorldPoseAndLocalScale) {
  Engine::World world;
  Engine::GameObject& parent = world.CreateGameObject("Group");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  Engine::GameObject& piece = world.CreateGameObject("Track_Saw", &parent.transform());
  piece.transform().SetLocalPosition({1, 0, 0});
  piece.transform().SetLocalScale({1, 3, 1});

  ObjectData object;
  object.OnSetData(piece);
  EXPECT_NEAR(object.Position.x, 10, 1e-4);
  EXPECT_NEAR(object.Position.z, -2, 1e-4);  // a yaw of 90 turns +x to -z, scaled by 2
  EXPECT_NEAR(object.EulerAngles.y, 90, 1e-3);
  // The scale is the piece's own. With the parent's factor of 2 it would be (2, 6, 2), although
  // position and angles are in world space.
  EXPECT_EQ(object.Scale, Engine::Vector3(1, 3, 1));

  ObstacleData obstacle;
  obstacle.OnSetData(4, piece);
  EXPECT_EQ(obstacle.Index, 4);
  EXPECT_EQ(obstacle.Name, "Track_Saw");
  EXPECT_EQ(obstacle.Position, object.Position);

  const std::vector<Engine::Vector3> wayPoints = {{0, 0, 0}, {4, 0, 0}};
  TrackData_Obstacle track;
  track.OnSetData(2, 3, piece, wayPoints);
  EXPECT_EQ(track.TrackIndex, 2);
  EXPECT_EQ(track.ObstacleIndex, 3);
  EXPECT_EQ(track.Name, "Track_Saw");
  EXPECT_NEAR(track.EulerAngles.y, 90, 1e-3);
  // Way points are stored as given; the piece's turned and scaled parent does not change them.
  EXPECT_EQ(track.LocalPos_WayPoints, wayPoints);

  TrackData_Wall wall;
  wall.OnSetData(5, 3, "Track_Wall", {1, 2, 3}, {0, 180, 0}, wayPoints);
  EXPECT_EQ(wall.TrackIndex, 5);
  EXPECT_EQ(wall.WallCount, 3);
  EXPECT_EQ(wall.Position, Engine::Vector3(1, 2, 3));
  EXPECT_EQ(wall.LocalPos_WayPoints, wayPoints);
}

}  // namespace
}  // namespace Baltrix
