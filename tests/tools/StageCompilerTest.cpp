// The stage compiler: small sources and the layout records they give, the faults it reports with
// their place, and the shipped layout asset being exactly what its sources compile to.
#include "data/load/MapDeployInfoFile.h"
#include "data/load/TextFile.h"
#include "platform/scene/AssetsDir.h"
#include "tools/level/LevelError.h"
#include "tools/level/StageCompiler.h"

#include <gtest/gtest.h>

#include <string>

namespace Baltrix::Levels {
namespace {

// Compiles the text as stage 1 and returns the record at index 0, so stage numbers count from one
// while the list counts from zero. The name t.txt is what the fault messages start with. A
// LevelError passes straight through to the caller, which the fault test relies on.
StageData Compile(const std::string& text) {
  MapDeployInfo info;
  CompileStage(ParseStageSource(text, "t.txt"), 1, info);
  return info.StageDeployList.at(0);
}

// Builds an expected record that is turned about the vertical axis only, with unit scale unless a
// stretched piece needs another.
ObjectData Obj(std::string name, Engine::Vector3 pos, float yaw = 0, Engine::Vector3 scale = {1, 1, 1}) {
  ObjectData o;
  o.OnSetData(std::move(name), pos, {0, yaw, 0}, scale);
  return o;
}

// The grid is centred on the origin: with 5 columns and 5 rows, column c lies at x = c - 2 and row
// r, counted from the top, at z = 2 - r. The F in column 2 of row 1 is therefore at (0, 0, 1), and
// upper rows have the larger z.
TEST(StageCompilerTest, FramedFieldGivesStretchedFloorWallsAndTurnedCorners) {
  // A 3x3 field in a frame: 5 columns, 5 rows, the middle cell at the origin.
  const StageData s = Compile(
      "thema GREEN\n"
      "deco B 1 -1.5 0 1.5\n"
      "grid\n"
      "+===+\n"
      "I.F.I\n"
      "I.S.I\n"
      "I...I\n"
      "+===+\n");
  EXPECT_EQ(s.MapThema, ThemaColor::GREEN);
  // Order counts here, because vectors compare element by element: floor, walls, corners, pieces,
  // then decoration. Each run of three floor cells becomes one tile at the run's middle with x
  // scale 3. The side walls also stretch along their own x, which the 90 degree yaw turns to run
  // along z.
  const std::vector<ObjectData> expected = {
      Obj("Floor_Tile", {0, 0, 1}, 0, {3, 1, 1}),
      Obj("Floor_Tile", {0, 0, 0}, 0, {3, 1, 1}),
      Obj("Floor_Tile", {0, 0, -1}, 0, {3, 1, 1}),
      // frame walls, then corners, each clockwise from the top-left
      Obj("Wall_Straight", {0, 0, 2}, 0, {3, 1, 1}),
      Obj("Wall_Straight", {2, 0, 0}, 90, {3, 1, 1}),
      Obj("Wall_Straight", {0, 0, -2}, 0, {3, 1, 1}),
      Obj("Wall_Straight", {-2, 0, 0}, 90, {3, 1, 1}),
      Obj("Wall_Corner", {-2, 0, 2}, 0),
      Obj("Wall_Corner", {2, 0, 2}, 90),
      Obj("Wall_Corner", {2, 0, -2}, 180),
      Obj("Wall_Corner", {-2, 0, -2}, 270),
      Obj("Finish_Point", {0, 0, 1}),
      Obj("Start_Point", {0, 0, 0}),
      Obj("[D75]Deco_Cube_B_GREEN", {1, -1.5f, 0}, 0, {1.5f, 1.5f, 1.5f}),
  };
  EXPECT_EQ(s.ObjectDeployList, expected);
  // The bounds are the centres of the outermost cells, not their edges, so five columns give -2 to
  // 2 rather than -2.5 to 2.5.
  EXPECT_EQ(s.MinMapSize_XZ, Engine::Vector2(-2, -2));
  EXPECT_EQ(s.MaxMapSize_XZ, Engine::Vector2(2, 2));
}

// With an even size no cell sits on the origin: in this 4x4 grid x = column - 1.5 and z = 1.5 -
// row. A legend line supplies the index and yaw for its symbol, so t gives index 3 and yaw 180,
// while the built-in obstacle symbols get zero for both.
TEST(StageCompilerTest, PiecesAndLegendSymbolsGoToTheirListsInReadingOrder) {
  const StageData s = Compile(
      "thema RED\n"
      "legend t Turret_Bullet 3 180\n"
      "legend l Turret_Laser 2 90\n"
      "grid\n"
      "tX$B\n"
      "#P>l\n"
      ".-|F\n"
      "S...\n");
  ObstacleData turret, dead, gold, bomb, laser;
  turret.OnSetData(3, "Turret_Bullet", {-1.5f, 0, 1.5f}, {0, 180, 0});
  dead.OnSetData(0, "DeadWall", {-0.5f, 0, 1.5f}, {0, 0, 0});
  gold.OnSetData(0, "Gold", {0.5f, 0, 1.5f}, {0, 0, 0});
  bomb.OnSetData(0, "Obstacle_Bomb", {1.5f, 0, 1.5f}, {0, 0, 0});
  laser.OnSetData(2, "Turret_Laser", {1.5f, 0, 0.5f}, {0, 90, 0});
  // The laser comes last because its symbol is in the second row; the order of the legend lines
  // has no influence.
  EXPECT_EQ(s.ObstacleDeployList, (std::vector<ObstacleData>{turret, dead, gold, bomb, laser}));
  // Every cell here stands on floor: one stretched tile per row, then the pieces.
  ASSERT_EQ(s.ObjectDeployList.size(), 4u + 7u);
  // Skips the four floor tiles, one for each row. The obstacle symbols add nothing to this list
  // beyond their floor.
  const std::vector<ObjectData> pieces(s.ObjectDeployList.begin() + 4, s.ObjectDeployList.end());
  EXPECT_EQ(pieces, (std::vector<ObjectData>{
                        Obj("Block_Break", {-1.5f, 0, 0.5f}), Obj("Pause_Eventer", {-0.5f, 0, 0.5f}),
                        Obj("Speed_Platform", {0.5f, 0, 0.5f}, 90), Obj("Wall_Straight", {-0.5f, 0, -0.5f}),
                        Obj("Wall_Straight", {0.5f, 0, -0.5f}, 90), Obj("Finish_Point", {1.5f, 0, -0.5f}),
                        Obj("Start_Point", {-1.5f, 0, -1.5f})}));
}

// Positions and way-points are written as x and z pairs, and y is filled in as 0. Way-points stay
// relative to the track's position: the first one remains (0, 0, 0) although the track stands at
// (-3, 0, 1).
TEST(StageCompilerTest, TrackLinesGiveTrackRecords) {
  const StageData s = Compile(
      "thema YELLOW\n"
      "track Track_Laser row 2 obstacle 1 at -3 1 yaw 90 path 0,0 6,0 6,2\n"
      "track Track_DeadWall row 4 walls 3 at -4 2 path 0,0 4.5,0\n"
      "grid\n"
      "SF\n");
  ASSERT_EQ(s.TrackObstacle_DeployList.size(), 1u);
  const TrackData_Obstacle& laser = s.TrackObstacle_DeployList[0];
  EXPECT_EQ(laser.Name, "Track_Laser");
  EXPECT_EQ(laser.TrackIndex, 2);
  EXPECT_EQ(laser.ObstacleIndex, 1);
  EXPECT_EQ(laser.Position, Engine::Vector3(-3, 0, 1));
  EXPECT_EQ(laser.EulerAngles, Engine::Vector3(0, 90, 0));
  EXPECT_EQ(laser.LocalPos_WayPoints, (std::vector<Engine::Vector3>{{0, 0, 0}, {6, 0, 0}, {6, 0, 2}}));
  // The walls keyword sends a track to this list instead of the obstacle one, which is why each
  // list holds a single record.
  ASSERT_EQ(s.TrackWall_DeployList.size(), 1u);
  EXPECT_EQ(s.TrackWall_DeployList[0].Name, "Track_DeadWall");
  EXPECT_EQ(s.TrackWall_DeployList[0].WallCount, 3);
  EXPECT_EQ(s.TrackWall_DeployList[0].LocalPos_WayPoints.back(), Engine::Vector3(4.5f, 0, 0));
}

// Lines and columns count from one over the whole source, header lines included, so the Q in the
// second grid row is at 4:2. Faults of the grid as a whole, such as a missing start, point at the
// grid line itself, and a missing theme points at 1:1.
TEST(StageCompilerTest, FaultsNameFileLineAndColumn) {
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"thema BLUE\ngrid\nS.F\n.Q.\n", "t.txt:4:2: unknown symbol 'Q'"},
      {"thema BLUE\ngrid\n..F\n", "t.txt:2:1: the grid has no start point"},
      {"thema BLUE\ngrid\nS..\n", "t.txt:2:1: the grid has no finish point"},
      {"thema BLUE\ngrid\nSSF\n", "t.txt:3:2: a second start point"},
      {"thema BLUE\ntrack Track_Saw row 1 at 0 0\ngrid\nSF\n", "t.txt:2:1: track has no way-points"},
      {"thema BLUE\ntrack Track_Saw row 1 at 0 0 path 1;2\ngrid\nSF\n", "t.txt:2:35: expected a way-point"},
      {"thema PURPLE\ngrid\nSF\n", "t.txt:1:7: unknown theme"},
      {"thema BLUE\nlegend # Gold\ngrid\nSF\n", "t.txt:2:8: \"#\" cannot be a legend symbol"},
      {"thema BLUE\ngrid\nS.+F\n", "t.txt:3:3: a corner ('+') must join two walls"},
      {"thema BLUE\ngrid\n..F\n.S#\n", "t.txt:4:2: the start point ('S') touches a wall"},
      {"thema BLUE\ngrid\n.I.\n.SF\n", "t.txt:4:2: the start point ('S') touches a wall"},
      {"grid\nSF\n", "t.txt:1:1: the theme"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      Compile(c.source);
      ADD_FAILURE() << "compiled";
    } catch (const LevelError& e) {
      // Searching backwards from position 0 can match only at the very start, so the expected text
      // is a prefix and the real message may go on after it.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

// Compares the written text, not the parsed records, so a change in number formatting or stage
// order fails this test just as an edited source does.
TEST(StageCompilerTest, ShippedLayoutAssetIsAFreshCompileOfItsSources) {
  const auto stages = Engine::FindAssetsDir() / "stages";
  const MapDeployInfo info = CompileStageFiles(StageSourceFiles(stages));
  // (A plain comparison: the whole asset in a failure message helps nobody.)
  EXPECT_TRUE(WriteMapDeployInfo(info) == ReadTextFile(stages / "map_deploy_info.json"))
      << "run levelc assets/stages assets/stages/map_deploy_info.json after editing a stage source";
}

}  // namespace
}  // namespace Baltrix::Levels
