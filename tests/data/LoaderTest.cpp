/*
 * Loads the game's three kinds of data file, tab-separated tables, stage layouts and attack
 * patterns, and checks that good ones come through whole and damaged ones are refused with the
 * place of the damage. For the JSON kinds a small value is built in memory, written to text and
 * read back. The damaged cases are then single edits of that good text, so each error has one
 * cause. A table error gives the line and often the column, a JSON error the path inside the
 * document.
 */
#include "data/load/AttackPatternFile.h"
#include "data/load/DataLoadError.h"
#include "data/load/MapDeployInfoFile.h"
#include "data/load/TableAssetFile.h"
#include "data/tables/GameTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace Baltrix {
namespace {

// The call fails with a DataLoadError whose text holds `message`.
template <class Fn>
void ExpectLoadError(Fn&& load, const std::string& message) {
  try {
    load();
    // Reached only when the load did not throw. An exception of another type is not caught here
    // and fails the test by itself.
    ADD_FAILURE() << "accepted";
  } catch (const DataLoadError& e) {
    // Looks for a part of the text only, so a case can name just the piece of the message it is
    // about.
    EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
  }
}

// Holds the variations a good sheet may have: a line ending in CR LF, a blank line between rows, a
// whole number in a float column and a flag in capitals.
constexpr const char* kTrackSheet =
    "int\tstring\tfloat\tbool\n"
    "INDEX\tNAME\tMOVE_SPEED\tIS_RESTART\n"
    "1\tSlow Loop\t2.5\tfalse\r\n"
    "\n"
    "7\tConveyor\t3\tTRUE\n";

class SheetFile : public testing::Test {
 protected:
  // The stream is a temporary, closed at the end of its statement, so the text is on disk before
  // the path is returned. Binary mode keeps the line endings as given. Each call replaces the
  // earlier text, which lets one test write many cases to one file.
  std::filesystem::path Write(const std::string& text) {
    std::ofstream(path_, std::ios::binary) << text;
    return path_;
  }
  ~SheetFile() override { std::filesystem::remove(path_); }

 private:
  // The test's name is part of the file name, so the tests of this fixture do not share a file. It
  // can be read here because the fixture is constructed while its test is the current one.
  std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                ("Table_Track_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".tsv");
};

TEST_F(SheetFile, AWellFormedSheetFillsTheAssetRowByRow) {
  Table_TrackAsset asset;
  // The three bytes in front are the UTF-8 byte order mark, which must not become part of the
  // first type name.
  LoadTableAsset(asset, Write(std::string("\xEF\xBB\xBF") + kTrackSheet));
  // The blank line makes no row and does not end the table.
  ASSERT_EQ(asset.datas.size(), 2u);
  EXPECT_EQ(asset.datas[0].NAME, "Slow Loop");
  EXPECT_FLOAT_EQ(asset.datas[0].MOVE_SPEED, 2.5f);
  EXPECT_FALSE(asset.datas[0].IS_RESTART);
  EXPECT_EQ(asset.datas[1].INDEX, 7);
  EXPECT_TRUE(asset.datas[1].IS_RESTART);
}

TEST_F(SheetFile, MalformedSheetsNameTheLineAndColumnAndLeaveNoRows) {
  struct Case {
    const char* what;
    std::string text;
    const char* place;
  };
  const std::string types = "int\tstring\tfloat\tbool\n";
  const std::string header = "INDEX\tNAME\tMOVE_SPEED\tIS_RESTART\n";
  const Case cases[] = {
      {"no type row", header + "1\tA\t2\tfalse\n", "line 1: expected the type row"},
      {"type row after the header", header + types, "line 1: expected the type row"},
      {"wrong type for a column", "int\tstring\tint\tbool\n" + header, "line 1: expected the type row"},
      {"header out of order", types + "INDEX\tMOVE_SPEED\tNAME\tIS_RESTART\n", "line 2: expected the header row"},
      {"missing column", types + "INDEX\tNAME\tMOVE_SPEED\n", "line 2: expected the header row"},
      {"text in a number cell", types + header + "1\tA\t2\tfalse\nx\tB\t3\ttrue\n", "line 4, column INDEX: 'x'"},
      {"fraction in an int cell", types + header + "1.5\tA\t2\tfalse\n",
       "line 3, column INDEX: '1.5' is not an integer"},
      {"word in a flag cell", types + header + "1\tA\t2\tyes\n", "line 3, column IS_RESTART"},
      {"grouped number", types + header + "1\tA\t1,000\tfalse\n", "line 3, column MOVE_SPEED"},
      {"not a finite number", types + header + "1\tA\tinf\tfalse\n", "line 3, column MOVE_SPEED"},
      {"empty cell", types + header + "1\t\t2\tfalse\n", "line 3: 3 cells for 4 columns"},
      {"surplus cell", types + header + "1\tA\t2\tfalse\textra\n", "line 3: 5 cells for 4 columns"},
      {"empty file", "", "a table needs a type row and a header row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table_TrackAsset asset;
    // Starts with three rows, so the check that none are left shows that a failed load clears old
    // content too.
    asset.datas.resize(3);
    const auto file = Write(c.text);
    // The expected message begins with the full path of the file, followed by the place.
    ExpectLoadError([&] { LoadTableAsset(asset, file); }, file.string() + ": " + c.place);
    EXPECT_TRUE(asset.datas.empty());
  }
}

TEST(LoaderTest, AMissingFileIsAnErrorNamingIt) {
  Table_TrackAsset asset;
  EXPECT_THROW(LoadTableAsset(asset, "/nonexistent/Table_Track.tsv"), DataLoadError);
  EXPECT_THROW(LoadMapDeployInfo("/nonexistent/map.json"), DataLoadError);
}

// One stage with a piece in each of the four lists. The values are chosen so that the damage tests
// can find the text they replace.
MapDeployInfo SmallLayouts() {
  MapDeployInfo info;
  ObjectData floor, start;
  floor.OnSetData("Floor_Tile", {-1, 0, 2}, {0, 0, 0}, {1, 1, 1});
  start.OnSetData("Start_Point", {3, 0, -4}, {0, 90, 0}, {1, 1, 1});
  ObstacleData turret;
  turret.OnSetData(2, "Turret_Bullet", {0, 0, 1}, {0, 180, 0});
  TrackData_Obstacle saw;
  saw.OnSetData(1, 0, "Track_Saw", {0, 0, 0}, {0, 0, 0}, {{0, 0, 0}, {3, 0, 0}});
  TrackData_Wall wall;
  wall.OnSetData(2, 3, "Track_Wall", {1, 0, 1}, {0, 90, 0}, {{0, 0, 0}, {0, 0, 4}, {2, 0, 4}});
  info.SetStageData(ThemaColor::YELLOW, 1, {floor, start}, {turret}, {saw}, {wall});
  // Must follow `SetStageData`, which puts in the pieces. The minimum becomes (-1, -4), the
  // floor's x and the start point's z, and the reader refuses a layout whose stored bounds differ.
  info.StageDeployList[0].SetMapSize();
  return info;
}

TEST(LoaderTest, LayoutsSurviveWritingAndReading) {
  const MapDeployInfo info = SmallLayouts();
  const std::string text = WriteMapDeployInfo(info);
  EXPECT_NE(text.find("\"version\": 1"), std::string::npos);
  EXPECT_NE(text.find("\"MapThema\": \"YELLOW\""), std::string::npos);
  EXPECT_EQ(ReadMapDeployInfo(text, "map.json").StageDeployList, info.StageDeployList);
}

// Replaces the first occurrence of `from` in `text`.
std::string Edit(std::string text, const std::string& from, const std::string& to) {
  // A text that is not found fails the test here and comes back unchanged. Otherwise a change in
  // the writer's format would show up only as a damaged case that loads without error.
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(LoaderTest, DamagedLayoutFilesNameTheJsonPath) {
  const std::string good = WriteMapDeployInfo(SmallLayouts());
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  // Each edit hits the first match, which decides the path in the message. The quotes around
  // "Index" belong to the search, so "TrackIndex" does not match. A renamed key is reported as the
  // unknown field and not as the missing one. The bounds case says -5 where the pieces give -4.
  const Case cases[] = {
      {"not JSON", "{\"version\": 1,", "map.json: not valid JSON"},
      {"no version", Edit(good, "\"version\": 1,", ""), "map.json: /version: missing"},
      {"newer version", Edit(good, "\"version\": 1", "\"version\": 2"), "map.json: /version: 2 is not supported"},
      {"missing field", Edit(good, "\"Scale\": [1.0, 1.0, 1.0]", "\"Skale\": [1.0, 1.0, 1.0]"),
       "map.json: /StageDeployList/0/ObjectDeployList/0/Skale: unknown field"},
      {"missing list", Edit(good, "\"TrackWall_DeployList\"", "\"TrackWall_List\""),
       "/StageDeployList/0/TrackWall_List: unknown field"},
      {"wrong type", Edit(good, "\"Index\": 2", "\"Index\": \"2\""),
       "/StageDeployList/0/ObstacleDeployList/0/Index: expected an integer"},
      {"bad theme", Edit(good, "\"YELLOW\"", "\"PINK\""), "/StageDeployList/0/MapThema: expected one of BLUE"},
      {"short vector", Edit(good, "\"Position\": [-1.0, 0.0, 2.0]", "\"Position\": [-1.0, 0.0]"),
       "/StageDeployList/0/ObjectDeployList/0/Position: expected [x,y,z]"},
      {"nameless piece", Edit(good, "\"Name\": \"Turret_Bullet\"", "\"Name\": \"\""),
       "map.json: /StageDeployList/0/ObstacleDeployList/0/Name: names no template"},
      {"track row zero", Edit(good, "\"TrackIndex\": 1", "\"TrackIndex\": 0"),
       "map.json: /StageDeployList/0/TrackObstacle_DeployList/0/TrackIndex: counts from 1"},
      {"stale bounds", Edit(good, "\"MinMapSize_XZ\": [-1.0, -4.0]", "\"MinMapSize_XZ\": [-1.0, -5.0]"),
       "map.json: /StageDeployList/0: MinMapSize_XZ/MaxMapSize_XZ differ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectLoadError([&] { ReadMapDeployInfo(c.text, "map.json"); }, c.message);
  }
}

TEST(LoaderTest, ALayoutFieldLeftOutIsRejected) {
  const std::string good = WriteMapDeployInfo(SmallLayouts());
  struct Case {
    std::string text;
    const char* path;
  };
  // These edits take the neighbouring comma out with the field, so the text stays valid JSON and
  // the missing field is the only damage. The pattern also takes the white space after the comma,
  // whatever the indentation.
  const Case cases[] = {
      {Edit(good, ", \"Scale\": [1.0, 1.0, 1.0]", ""), "/StageDeployList/0/ObjectDeployList/0/Scale: missing"},
      {std::regex_replace(good, std::regex("\"WallCount\": 3,\\s*"), ""),
       "/StageDeployList/0/TrackWall_DeployList/0/WallCount: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ExpectLoadError([&] { ReadMapDeployInfo(c.text, "map.json"); }, c.path);
  }
}

TEST(LoaderTest, AttackPatternsRoundTripAndMustBeNumberedByPosition) {
  // Patterns are added from 1 upwards, as the data accepts no gaps. The second has two entries, so
  // that the cases below can damage either of them.
  Data_AttackPattern data;
  data.OnInputData(1, {AttackPatternSet(0, 0)});
  data.OnInputData(2, {AttackPatternSet(0, -20), AttackPatternSet(0.25f, 20)});
  const std::string text = WriteAttackPatterns(data);
  EXPECT_EQ(ReadAttackPatterns(text, "p.json").AttackPatternList, data.AttackPatternList);

  struct Case {
    std::string text;
    const char* message;
  };
  // Paths count from 0 but patterns from 1, so /AttackPatternList/1 is pattern 2, and a 3 stored
  // there is refused. The null is valid JSON, so it is the type check that has to catch it.
  const Case cases[] = {
      {Edit(text, "\"Index\": 2", "\"Index\": 3"), "p.json: /AttackPatternList/1/Index: 3 where pattern 2 stands"},
      {Edit(text, "\"Delay_Time\": 0.25", "\"Delay_Time\": -0.25"),
       "/AttackPatternList/1/PatternList/1/Delay_Time: must not be negative"},
      {Edit(text, "\"Angle\": -20.0", "\"Angle\": null"),
       "/AttackPatternList/1/PatternList/0/Angle: expected a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ExpectLoadError([&] { ReadAttackPatterns(c.text, "p.json"); }, c.message);
  }
}

}  // namespace
}  // namespace Baltrix
