// The game's own data, loaded the way the game loads it, and checked for what the stage builder,
// the turrets and the shop rely on.
#include "TableFixture.h"

#include "data/load/AttackPatternFile.h"
#include "data/load/MapDeployInfoFile.h"
#include "data/load/TextFile.h"
#include "data/stages/PieceTemplates.h"
#include "platform/scene/AssetsDir.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateLibrary.h"

#include <algorithm>
#include <map>
#include <set>

namespace Baltrix::testing {
namespace {

// TableManager as the game scene sets it up: sheets read from tables/<key>.tsv, layouts and
// patterns from their files, templates by "@name".
constexpr const char* kScene = R"({"version": 1, "objects": [
  {"name": "SampleMaps"},
  {"name": "TableManager", "components": [{"type": "Baltrix.TableManager",
    "SampleMapGroup": "/SampleMaps",
    "BallAsset": {"key": "Table_Ball", "sourceType": "TEXT_ASSET"},
    "ConfigAsset": {"key": "Table_Config", "sourceType": "TEXT_ASSET"},
    "LaserTurretAsset": {"key": "Table_Laser_Turret", "sourceType": "TEXT_ASSET"},
    "StageAsset": {"key": "Table_Stage", "sourceType": "TEXT_ASSET"},
    "TimerTurretAsset": {"key": "Table_Timer_Turret", "sourceType": "TEXT_ASSET"},
    "TrackAsset": {"key": "Table_Track", "sourceType": "TEXT_ASSET"},
    "MapDataFile": "stages/map_deploy_info.json",
    "AttackPatternDataFile": "attack_patterns.json",
    "Template_Objects": ["@Wall_Straight", "@Gold"]}]}
]})";

class ShippedAssetsTest : public TableFixture {
 protected:
  // Registers the two templates before the scene text is loaded, because the scene refers to them
  // as "@Wall_Straight" and "@Gold". The manager belongs to the fixture's world, so the reference
  // is good until the test ends.
  TableManager& Load() {
    auto& templates = world().Service<Engine::TemplateLibrary>();
    templates.LoadText("Wall_Straight", R"({"name": "Wall_Straight"})", "Wall_Straight.json");
    templates.LoadText("Gold", R"({"name": "Gold"})", "Gold.json");
    Engine::LoadSceneText(world(), kScene, "game.json");
    TableManager* tm = TableManager::Instance();
    EXPECT_NE(tm, nullptr);
    // The dictionary must point at the library's own template, not at a copy of it.
    EXPECT_EQ(tm->ObjectNameTemplateDic.at("Gold").get(), templates.Find("Gold"));
    EXPECT_EQ(tm->SampleMapGroup.get(), &world().Find("SampleMaps")->transform());
    return *tm;
  }
};

TEST_F(ShippedAssetsTest, BallsCoverEveryAbilityAndEveryKindOfPrice) {
  const TableManager& tm = Load();
  std::set<int> types;
  // The sign of PRICE tells the kind: zero is free, above zero costs gold, below zero is paid by
  // watching ads. A flag stays set once one ball has raised it.
  bool free = false, gold = false, ads = false;
  for (const auto& ball : *tm.Shop_Ball_List) {
    types.insert(ball->BALLTYPE);
    free |= ball->PRICE == 0;
    gold |= ball->PRICE > 0;
    ads |= ball->PRICE < 0;
  }
  // Comparing whole sets fails on a missing type as well as on an unknown one.
  EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(free && gold && ads);
  // The dictionary keeps one ball for each TEMPLATE_INDEX, so equal sizes mean that no two balls
  // share a model.
  EXPECT_EQ(tm.BallData_TemplateIndexDictionary.size(), tm.Shop_Ball_List->size()) << "one ball per model";
  ASSERT_TRUE(tm.BallData_IndexDictionary.contains(tm.Config_Property.BALL_DEFAULT_INDEX));
  EXPECT_EQ(tm.BallData_IndexDictionary.at(tm.Config_Property.BALL_DEFAULT_INDEX)->PRICE, 0);
  EXPECT_GT(tm.Config_Property.BALL_SPEED, 0);
  EXPECT_GT(tm.Config_Property.ACTION_POINT_MAX, 0);
}

TEST_F(ShippedAssetsTest, EveryThemeHasAChapterAndEveryStageItsLayout) {
  const TableManager& tm = Load();
  for (int thema = 0; thema < ThemaColorCount; ++thema) {
    // A theme without stages has no entry, so at() throws here for a theme that lacks a chapter.
    const auto& stages = tm.ThemaStageDictionary.at(static_cast<ThemaColor>(thema));
    EXPECT_GE(stages.size(), 5u);
    EXPECT_EQ(stages.front()->STAGE, 1);
  }
  // Rows and layouts are matched by position alone, so the counts must agree before the loop
  // indexes both.
  ASSERT_EQ(tm.Maps().StageDeployList.size(), tm.StageList->size());
  for (std::size_t i = 0; i < tm.StageList->size(); ++i) {
    const Table_Stage& stage = *(*tm.StageList)[i];
    SCOPED_TRACE(stage.NAME);
    EXPECT_EQ(stage.DATA_INDEX, static_cast<int>(i));
    // The start found for a position must lie in the same chapter; a chapter lacking its first
    // stage would fall back to position zero and show up here.
    EXPECT_EQ(tm.GetStartStageData(static_cast<int>(i))->CHARTER, stage.CHARTER);
    EXPECT_EQ(static_cast<int>(tm.Maps().StageDeployList[i].MapThema), stage.THEMA);
  }
}

TEST_F(ShippedAssetsTest, LayoutsNameKnownTemplatesAndValidTableRows) {
  const TableManager& tm = Load();
  std::map<std::string, PieceList> known;
  for (const PieceTemplate& p : PieceTemplates()) known.emplace(std::string(p.name), p.list);
  // Knowing the name is not enough: a piece filed under another list, such as an obstacle among
  // the static objects, fails too.
  const auto inList = [&](const std::string& name, PieceList list) {
    return known.contains(name) && known.at(name) == list;
  };
  const auto rows = [](const auto& list) { return static_cast<int>(list->size()); };
  // Table numbers in the layouts count from one: with three rows, 1 to 3 are valid, and 0 and 4
  // are not.
  const auto inTable = [](int number, int count) { return number >= 1 && number <= count; };
  // The turret table a piece's obstacle number points into, if any.
  const auto turretRows = [&](const std::string& name) {
    if (name == "Turret_Bullet" || name == "Track_Bullet") return rows(tm.Timer_TurretList);
    if (name == "Turret_Laser" || name == "Track_Laser") return rows(tm.Laser_TurretList);
    return -1;
  };

  for (std::size_t i = 0; i < tm.Maps().StageDeployList.size(); ++i) {
    const StageData& layout = tm.Maps().StageDeployList[i];
    SCOPED_TRACE(::testing::Message() << "layout " << i);
    int starts = 0, finishes = 0;
    for (const ObjectData& o : layout.ObjectDeployList) {
      starts += o.Name == "Start_Point";
      finishes += o.Name == "Finish_Point";
      // The names of deco cubes depend on the theme, so the two allowed ones are built from this
      // layout's own theme.
      const bool deco = o.Name == DecoCubeTemplateName('A', layout.MapThema) ||
                        o.Name == DecoCubeTemplateName('B', layout.MapThema);
      EXPECT_TRUE(inList(o.Name, PieceList::Object) || deco) << o.Name;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_GE(finishes, 1);
    for (const ObstacleData& o : layout.ObstacleDeployList) {
      EXPECT_TRUE(inList(o.Name, PieceList::Obstacle)) << o.Name;
      // Only -1, a piece that is no turret, skips the check. An empty turret table gives 0 and
      // still enters it, and then any number fails.
      if (const int n = turretRows(o.Name); n >= 0) {
        EXPECT_TRUE(inTable(o.Index, n)) << o.Name;
      }
    }
    for (const TrackData_Obstacle& t : layout.TrackObstacle_DeployList) {
      EXPECT_TRUE(inList(t.Name, PieceList::TrackObstacle)) << t.Name;
      // A track piece carries two numbers: TrackIndex points into the track table, and for turrets
      // ObstacleIndex points into the turret table chosen by name.
      EXPECT_TRUE(inTable(t.TrackIndex, rows(tm.TrackList)));
      if (const int n = turretRows(t.Name); n >= 0) {
        EXPECT_TRUE(inTable(t.ObstacleIndex, n)) << t.Name;
      }
      EXPECT_GE(t.LocalPos_WayPoints.size(), 2u);
    }
    for (const TrackData_Wall& t : layout.TrackWall_DeployList) {
      EXPECT_TRUE(inList(t.Name, PieceList::TrackWall)) << t.Name;
      EXPECT_TRUE(inTable(t.TrackIndex, rows(tm.TrackList)));
      EXPECT_GE(t.WallCount, 1);
      // Stops the test instead of going on, because the leg below reads the first two points.
      ASSERT_GE(t.LocalPos_WayPoints.size(), 2u);
      // The chain (two units a piece) pulls the first leg back by its length: a chain as long as
      // the leg never moves (a short first leg is fine when the path goes on round a loop).
      const Engine::Vector3 leg = t.LocalPos_WayPoints[1] - t.LocalPos_WayPoints[0];
      // A chain of 3 takes 6 units, so a first leg of 6.5 leaves 0.5 and just passes, while one of
      // 6.25 fails.
      EXPECT_GE(Engine::Magnitude(leg) - 2.0f * static_cast<float>(t.WallCount), 0.5f) << t.Name << " hardly moves";
    }
  }
  const int patterns = static_cast<int>(tm.AttackPatternData.AttackPatternList.size());
  for (const auto& turret : *tm.Timer_TurretList) {
    // Pattern numbers count from one as well, so the highest valid one equals the size of the
    // list.
    EXPECT_TRUE(inTable(turret->ATTACK_PATTERN, patterns)) << turret->NAME;
  }
}

// Loads each file, writes it again and compares the text. A file with the right data but different
// formatting fails, so an edited asset has to be saved in the writer's form.
TEST(ShippedAssetFilesTest, JsonAssetsAreStoredInTheFormTheirWriterGives) {
  const auto assets = Engine::FindAssetsDir();
  const auto layouts = assets / "stages/map_deploy_info.json";
  const auto patterns = assets / "attack_patterns.json";
  EXPECT_EQ(WriteMapDeployInfo(LoadMapDeployInfo(layouts)), ReadTextFile(layouts));
  EXPECT_EQ(WriteAttackPatterns(LoadAttackPatterns(patterns)), ReadTextFile(patterns));
}

}  // namespace
}  // namespace Baltrix::testing
