/*
 * Checks how TableManager turns table rows into lists and lookups, and what it does with them
 * later: finding chapter starts, reading layouts on demand and sliding the sample maps. Each test
 * hands Make a callback that fills the manager while its object is inactive; activating the object
 * runs the creation step on those rows. The table singletons are shared by the whole class, so a
 * test that builds a second manager resets them first.
 */
#include "TableFixture.h"

#include "data/load/DataLoadError.h"
#include "data/load/MapDeployInfoFile.h"
#include "platform/core/Log.h"
#include "tests/platform/prefs/TempDir.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace Baltrix::testing {
namespace {

using TableManagerTest = TableFixture;

// Two chapters of BLUE, one of RED; GREEN and YELLOW have none.
std::vector<Table_StageJson> SixStages() {
  // INDEX values differ from the positions 0 to 5 on purpose, so a mix-up of the two shows:
  // position 3 holds INDEX 21. The last BLUE chapter comes after RED, so grouping has to gather
  // rows that are not neighbours.
  return Numbered({Stage(11, ThemaColor::BLUE, 1, 1), Stage(12, ThemaColor::BLUE, 1, 2),
                   Stage(13, ThemaColor::BLUE, 1, 3), Stage(21, ThemaColor::RED, 2, 1),
                   Stage(22, ThemaColor::RED, 2, 2), Stage(31, ThemaColor::BLUE, 3, 1)});
}

TEST_F(TableManagerTest, StagesAreGroupedByThemeInStageOrderAndEmptyThemesHaveNoEntry) {
  TableManager& tm = Make([](TableManager& t) { t.StageAsset.datas = SixStages(); });

  ASSERT_EQ(tm.ThemaStageDictionary.size(), 2u);
  // Code that looks up a theme has to allow for a missing entry; there is no empty list to fall
  // back on.
  EXPECT_FALSE(tm.ThemaStageDictionary.contains(ThemaColor::GREEN));
  EXPECT_FALSE(tm.ThemaStageDictionary.contains(ThemaColor::YELLOW));
  std::vector<int> blue, red;
  for (const auto& s : tm.ThemaStageDictionary.at(ThemaColor::BLUE)) blue.push_back(s->INDEX);
  for (const auto& s : tm.ThemaStageDictionary.at(ThemaColor::RED)) red.push_back(s->INDEX);
  EXPECT_EQ(blue, (std::vector<int>{11, 12, 13, 31}));
  EXPECT_EQ(red, (std::vector<int>{21, 22}));
  // The dictionary holds the very elements of the stage list.
  EXPECT_EQ(tm.ThemaStageDictionary.at(ThemaColor::RED).front(), (*tm.StageList)[3]);
}

TEST_F(TableManagerTest, ListsAreTheManagersOwnAndTheCleanUpEmptiesThem) {
  TableManager& tm = Make([](TableManager& t) {
    t.StageAsset.datas = SixStages();
    t.BallAsset.datas = {Ball(1, 0, "a")};
  });
  // Both sides must be the very same list, not two with equal rows, which is why the clean-up
  // below is seen through the table managers.
  EXPECT_EQ(tm.StageList, Table_StageManager::Instance()->GetAllObjects());
  EXPECT_EQ(tm.Shop_Ball_List, Table_BallManager::Instance()->GetAllObjects());
  EXPECT_EQ(tm.Config_Property.INDEX, 1);
  // Each manager came into being on its own root object, named with its full class name.
  Engine::GameObject* stages = world().Find("Baltrix.Table_StageManager");
  ASSERT_NE(stages, nullptr);
  EXPECT_EQ(stages->GetComponent<Table_StageManager>(), Table_StageManager::Instance());

  // Destroying the manager runs its clean-up. The table managers live on their own root objects
  // and outlast it, so they can still be asked.
  world().DestroyImmediate(&tm.gameObject());
  EXPECT_TRUE(Table_StageManager::Instance()->GetAllObjects()->empty());
  EXPECT_TRUE(Table_BallManager::Instance()->GetAllObjects()->empty());
  // The ID maps keep their entries.
  EXPECT_TRUE(Table_StageManager::Instance()->ContainsObject(21));
}

TEST_F(TableManagerTest, FirstBallWinsInBothBallIndexes) {
  TableManager& tm = Make([](TableManager& t) {
    // Two balls for each model: 1 and 4 share model 0, 2 and 3 share model 1. The earlier row
    // takes the model's slot.
    t.BallAsset.datas = {Ball(1, 0, "first"), Ball(2, 1, "second"), Ball(3, 1, "same model"), Ball(4, 0, "again")};
  });
  EXPECT_EQ(tm.BallData_TemplateIndexDictionary.size(), 2u);
  EXPECT_EQ(tm.BallData_TemplateIndexDictionary.at(0)->NAME, "first");
  EXPECT_EQ(tm.BallData_TemplateIndexDictionary.at(1)->NAME, "second");
  EXPECT_EQ(tm.BallData_IndexDictionary.size(), 4u);
  // Ball 3 lost the slot of model 1 to ball 2 but can still be found by its own INDEX.
  EXPECT_EQ(tm.BallData_IndexDictionary.at(3)->NAME, "same model");
  EXPECT_EQ(tm.Shop_Ball_List->size(), 4u);
}

TEST_F(TableManagerTest, GetStartStageDataFindsTheChaptersFirstStage) {
  TableManager& tm = Make([](TableManager& t) { t.StageAsset.datas = SixStages(); });
  struct Case {
    int position;
    int expectedIndex;
  };
  // Position 4 is INDEX 22, the second stage of chapter 2, and leads to INDEX 21 at position 3.
  // Position 5 is the only stage of its chapter and so its own start.
  for (const Case& c : {Case{0, 11}, Case{1, 11}, Case{2, 11}, Case{3, 21}, Case{4, 21}, Case{5, 31}}) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(tm.GetStartStageData(c.position)->INDEX, c.expectedIndex);
  }
  EXPECT_EQ(tm.GetStartStageData(3), (*tm.StageList)[3]);
  // The argument is a position in the list, not an INDEX; with six rows 5 is the last valid one.
  EXPECT_THROW(tm.GetStartStageData(6), std::out_of_range);
  EXPECT_THROW(tm.GetStartStageData(-1), std::out_of_range);
}

TEST_F(TableManagerTest, GetStartStageDataWithoutAFirstStageLogsAndFallsBackToPositionZero) {
  TableManager& tm = Make([](TableManager& t) {
    // The chapter begins with STAGE 2, so no row can count as its start.
    t.StageAsset.datas = Numbered({Stage(5, ThemaColor::BLUE, 1, 2), Stage(6, ThemaColor::BLUE, 1, 3)});
  });
  Engine::LogCapture log;
  // Position 1 is INDEX 6; the fallback gives the row at position 0, INDEX 5, and reports the
  // problem as an error in the log instead of throwing.
  EXPECT_EQ(tm.GetStartStageData(1)->INDEX, 5);
  EXPECT_TRUE(log.Contains("시작 스테이지를 찾지 못했습니다.", Engine::LogLevel::Error));
}

TEST_F(TableManagerTest, TemplatesAreFoundByName) {
  Engine::GameObject& wall = world().CreateGameObject("Wall_Straight");
  Engine::GameObject& floor = world().CreateGameObject("Floor_Tile");
  // Both objects exist before Make, because the name dictionary is built from this list during the
  // creation step.
  TableManager& tm = Make([&](TableManager& t) { t.Template_Objects = {wall, floor}; });
  EXPECT_EQ(tm.ObjectNameTemplateDic.size(), 2u);
  EXPECT_EQ(tm.ObjectNameTemplateDic.at("Floor_Tile").get(), &floor);
}

TEST_F(TableManagerTest, LoadingFaultsStopTheCreationStep) {
  struct Case {
    const char* what;
    std::function<void(TableManager&, Engine::World&)> fill;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"empty configuration", [](TableManager& t, Engine::World&) { t.ConfigAsset.datas.clear(); },
       "configuration table has no row"},
      {"duplicate template name",
       [](TableManager& t, Engine::World& w) {
         // Two different objects with one name: the dictionary is keyed by name and could keep
         // only one of them.
         t.Template_Objects = {w.CreateGameObject("Gold"), w.CreateGameObject("Gold")};
       },
       "two templates are named 'Gold'"},
      {"missing template", [](TableManager& t, Engine::World&) { t.Template_Objects.resize(1); },
       "Template_Objects[0] holds no template"},
      {"stage out of place",
       [](TableManager& t, Engine::World&) {
         t.StageAsset.datas = Numbered({Stage(5, ThemaColor::BLUE, 1, 1), Stage(6, ThemaColor::BLUE, 1, 2)});
         // Numbered gave the rows 0 and 1; setting the second back to 0 breaks the rule that
         // DATA_INDEX equals the row's position.
         t.StageAsset.datas[1].DATA_INDEX = 0;
       },
       "Table_Stage INDEX 6: DATA_INDEX 0 is not the row's position 1"},
      {"theme out of range",
       [](TableManager& t, Engine::World&) {
         t.StageAsset.datas = {Stage(5, ThemaColor::BLUE, 1, 1)};
         t.StageAsset.datas[0].THEMA = 4;
       },
       "Table_Stage INDEX 5: THEMA 4 is not a theme"},
      {"ball type out of range",
       [](TableManager& t, Engine::World&) {
         t.BallAsset.datas = {Ball(3, 0, "odd")};
         // Ball types run from 0 to 5, so 6 is the first value outside.
         t.BallAsset.datas[0].BALLTYPE = 6;
       },
       "Table_Ball INDEX 3: BALLTYPE 6"},
      {"turret without a pattern",
       [](TableManager& t, Engine::World&) {
         // Stores a single pattern, which makes 1 the only valid number; the turret below asks for
         // 2.
         t.AttackPatternData.OnInputData(1, {AttackPatternSet(0, 0)});
         t.TimerTurretAsset.datas.resize(1);
         t.TimerTurretAsset.datas[0].INDEX = 8;
         t.TimerTurretAsset.datas[0].ATTACK_PATTERN = 2;
       },
       "Table_Timer_Turret INDEX 8: ATTACK_PATTERN 2 names none of the 1 attack patterns"},
      {"duplicate stage INDEX",
       [](TableManager& t, Engine::World&) {
         // The rows differ in STAGE but share INDEX, which is the ID that must be unique within a
         // table.
         t.StageAsset.datas = {Stage(5, ThemaColor::BLUE, 1, 1), Stage(5, ThemaColor::BLUE, 1, 2)};
       },
       "[Table_StageManager] 이미 정의된 ID:5 입니다."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one world, so what the previous case left in the singleton slots must be
    // cleared before a new manager is made.
    ResetTableSingletons();
    try {
      Make([&](TableManager& t) { c.fill(t, world()); });
      // Reached only when Make did not throw; the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      // Looks for the expected text anywhere in the message, so the error may add details such as
      // where it arose.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// The layouts file is read at the first ask, not at the creation step (the title needs none of
// it); a background read is what that ask then takes.
TEST_F(TableManagerTest, StageLayoutsAreReadWhenFirstAskedForAndABadFileFailsEachAsk) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "layouts.json";
  // The file does not exist yet, and still the creation step succeeds, which shows that it does
  // not read the layouts.
  TableManager& tm = Make([&](TableManager& t) { t.MapDataFile = file.string(); });
  EXPECT_THROW(tm.Maps(), DataLoadError);
  EXPECT_THROW(tm.Maps(), DataLoadError) << "a failed read is no empty list";

  MapDeployInfo layouts;
  ObjectData floor;
  floor.OnSetData("Floor_Tile", {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
  layouts.SetStageData(ThemaColor::RED, 1, {floor}, {}, {}, {});
  layouts.StageDeployList[0].SetMapSize();
  // The temporary stream is closed at the end of this statement, so the text is fully written
  // before Maps() reads it.
  std::ofstream(file) << WriteMapDeployInfo(layouts);
  // The manager that failed twice now succeeds: a failed read is not remembered, and each ask
  // tries again.
  EXPECT_EQ(tm.Maps().StageDeployList, layouts.StageDeployList);

  ResetTableSingletons();
  TableManager& later = Make([&](TableManager& t) { t.MapDataFile = file.string(); });
  // Has to stop the test on failure, or the loop below would wait for a read that was never
  // started.
  ASSERT_TRUE(later.ReadMapsInBackground());
  while (!later.MapsReadInBackground()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // With the file gone, the next ask can succeed only with what the background read brought.
  std::filesystem::remove(file);
  EXPECT_EQ(later.Maps().StageDeployList, layouts.StageDeployList);
  EXPECT_FALSE(later.ReadMapsInBackground()) << "nothing is left to read";
  // What is set through Maps() stays: no read comes after it.
  later.Maps().StageDeployList.clear();
  // Another read would throw now, since the file is gone, so an empty list proves that the cleared
  // one was kept.
  EXPECT_TRUE(later.Maps().StageDeployList.empty());
}

TEST_F(TableManagerTest, SampleMapSettingSlidesWithBackOutToTheTheme) {
  Engine::GameObject& group = world().CreateGameObject("SampleMapGroup");
  // Height and depth are set to values other than zero to show that the slide moves the group
  // along x only.
  group.transform().SetPosition({0, 2, 5});
  TableManager& tm = Make([&](TableManager& t) { t.SampleMapGroup = group.transform(); });

  tm.SampleMapSetting(ThemaColor::GREEN);
  world().Step(1.0f / 60);
  tm.SampleMapSetting(ThemaColor::RED);  // the first slide is stopped where it is
  float furthest = 0;
  // Forty frames are two thirds of a second, enough for the slide to reach its end.
  for (int frame = 0; frame < 40; ++frame) {
    world().Step(1.0f / 60);
    // The highest x has to be caught on the way, because the overshoot is gone again by the last
    // frame.
    furthest = std::max(furthest, group.transform().position().x);
  }
  EXPECT_FLOAT_EQ(group.transform().position().x, 120.0f);
  EXPECT_GT(furthest, 121.0f) << "back-out overshoots the end";
  EXPECT_FLOAT_EQ(group.transform().position().y, 2.0f);
  EXPECT_FLOAT_EQ(group.transform().position().z, 5.0f);

  tm.SampleMapSetting(ThemaColor::BLUE);
  world().Step(1.0f / 60);
  world().Step(1.0f / 60);
  // Places the group at once. Unlike the slide, which kept y = 2 and z = 5, this sets the whole
  // position, so both become zero.
  tm.SampleMapNotTweenSetting(ThemaColor::YELLOW);
  // Gives the slide towards BLUE half a second in which it would drag the group away if it were
  // still running.
  for (int frame = 0; frame < 30; ++frame) world().Step(1.0f / 60);
  EXPECT_EQ(group.transform().position(), Engine::Vector3(80, 0, 0)) << "the running slide was stopped";
}

}  // namespace
}  // namespace Baltrix::testing
