/*
 * Turns table rows into checked data that is ready to query, in one pass at creation. Rows come
 * from the asset fields or from .tsv files, go through one manager per table and come back as
 * lists shared with those managers; the record checks run next, and the dictionaries are filled
 * last. Stage layouts take a separate path: mapsUnread_ tells whether their file still has to be
 * read, mapsRead_ holds a background read, and Maps() settles both before handing out MapData.
 */
#include "data/tables/TableManager.h"

#include "data/load/AttackPatternFile.h"
#include "data/load/MapDeployInfoFile.h"
#include "data/load/TableAssetFile.h"
#include "data/tables/BallType.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/scene/AssetsDir.h"
#include "platform/tween/Tweens.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(TableManager)

namespace {

// The folder arrives as a callable, not a path, so an asset that keeps its own rows returns before
// the lookup is run.
template <class Asset, class AssetsDir>
void LoadIfTextAsset(Asset& asset, const AssetsDir& assets) {
  if (asset.sourceType != NorrikLab::SourceType::TEXT_ASSET) return;
  if (asset.key.empty()) throw std::runtime_error("a table asset read from a text asset needs its key");
  LoadTableAsset(asset, assets() / "tables" / (asset.key + ".tsv"));
}

// The manager's single instance, initialised with the asset's rows; its own list is returned.
template <class Manager, class Asset>
auto Initialize(const Asset& asset) {
  Manager* manager = Manager::Instance();
  if (!manager) throw std::runtime_error("the table manager " + std::string(Manager::StaticClassName) + " is gone");
  manager->Initialization(asset.datas);
  return manager->GetAllObjects();
}

}  // namespace

void TableManager::Awake() {
  // Replaces the base's creation step: the slot is filled by the first Instance() read.
  LoadAssetFiles();
  // The managers are filled from the assets, so the files must be in by now. The checks come
  // before the indexes because BuildIndexes casts THEMA to ThemaColor without testing it.
  InitializeTables();
  CheckRecords();
  BuildIndexes();
}

void TableManager::LoadAssetFiles() {
  // The assets folder is looked for only when some asset comes from a file.
  std::optional<std::filesystem::path> found;
  const auto assets = [&]() -> const std::filesystem::path& {
    if (!found) found = Engine::FindAssetsDir();
    return *found;
  };
  LoadIfTextAsset(BallAsset, assets);
  LoadIfTextAsset(ConfigAsset, assets);
  LoadIfTextAsset(LaserTurretAsset, assets);
  LoadIfTextAsset(StageAsset, assets);
  LoadIfTextAsset(TimerTurretAsset, assets);
  LoadIfTextAsset(TrackAsset, assets);
  // Only notes that there is a file to read. With no file name the flag stays false and Maps()
  // returns MapData as it stands.
  mapsUnread_ = !MapDataFile.empty();
  // Read at once, unlike the layouts, because CheckRecords compares turret rows with the number of
  // patterns.
  if (!AttackPatternDataFile.empty()) AttackPatternData = LoadAttackPatterns(assets() / AttackPatternDataFile);
}

std::filesystem::path TableManager::MapsFile() const { return Engine::FindAssetsDir() / MapDataFile; }

// Waits if a background read is still running. get() empties the future even when it rethrows an
// error, so the ask after a failed background read loads the file on the calling thread.
const MapDeployInfo& TableManager::Maps() const {
  if (mapsUnread_) {
    // A failed read leaves the file unread, so the next ask reads (and fails) again.
    MapData = mapsRead_.valid() ? mapsRead_.get() : LoadMapDeployInfo(MapsFile());
    mapsUnread_ = false;
  }
  return MapData;
}

MapDeployInfo& TableManager::Maps() {
  // as_const selects the const overload, which does the reading; a plain Maps() here would call
  // itself without end.
  std::as_const(*this).Maps();
  return MapData;
}

bool TableManager::ReadMapsInBackground() {
  if (!mapsUnread_) return false;
  // A valid future means a read is running or its result has not been taken yet, so a second call
  // starts no second thread. The path is worked out on the calling thread, and the worker holds
  // only that path, not the manager.
  if (!mapsRead_.valid())
    mapsRead_ = std::async(std::launch::async, [file = MapsFile()] { return LoadMapDeployInfo(file); });
  return true;
}

bool TableManager::MapsReadInBackground() const {
  // valid() has to come first, as waiting on an empty future is undefined. The zero timeout makes
  // this a poll that does not block; once Maps() has taken the result it returns false again.
  return mapsRead_.valid() && mapsRead_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TableManager::InitializeTables() {
  Shop_Ball_List = Initialize<Table_BallManager>(BallAsset);
  const auto configs = Initialize<Table_ConfigManager>(ConfigAsset);
  Laser_TurretList = Initialize<Table_Laser_TurretManager>(LaserTurretAsset);
  StageList = Initialize<Table_StageManager>(StageAsset);
  Timer_TurretList = Initialize<Table_Timer_TurretManager>(TimerTurretAsset);
  TrackList = Initialize<Table_TrackManager>(TrackAsset);
  // front() on an empty vector is undefined, so the row count is tested before the copy.
  if (configs->empty()) throw std::runtime_error("Table_Config: the configuration table has no row");
  Config_Property = *configs->front();
}

// Values the game uses as positions or enumeration values; a bad one would only show much later,
// as a wrong stage, a missing wall template or a turret without a pattern.
void TableManager::CheckRecords() const {
  const auto fail = [](const char* table, int index, const std::string& what) {
    throw std::runtime_error(std::string(table) + " INDEX " + std::to_string(index) + ": " + what);
  };
  for (std::size_t i = 0; i < StageList->size(); ++i) {
    const Table_Stage& stage = *(*StageList)[i];
    // Positions count from 0: the third row must carry DATA_INDEX 2. Inserting or reordering rows
    // means renumbering those after them.
    if (stage.DATA_INDEX != static_cast<std::int32_t>(i))
      fail("Table_Stage", stage.INDEX,
           "DATA_INDEX " + std::to_string(stage.DATA_INDEX) + " is not the row's position " + std::to_string(i));
    if (stage.THEMA < 0 || stage.THEMA >= ThemaColorCount)
      fail("Table_Stage", stage.INDEX, "THEMA " + std::to_string(stage.THEMA) + " is not a theme (0 to 3)");
  }
  for (const auto& ball : *Shop_Ball_List)
    if (ball->BALLTYPE < 0 || ball->BALLTYPE > static_cast<int>(BallType::THROUGH))
      fail("Table_Ball", ball->INDEX, "BALLTYPE " + std::to_string(ball->BALLTYPE) + " is not a ball type (0 to 5)");
  const auto patterns = static_cast<std::int32_t>(AttackPatternData.AttackPatternList.size());
  // Patterns are numbered from 1: with 5 patterns, 1 to 5 pass while 0 and 6 throw. An empty
  // pattern list rejects every timer turret.
  for (const auto& turret : *Timer_TurretList)
    if (turret->ATTACK_PATTERN < 1 || turret->ATTACK_PATTERN > patterns)
      fail("Table_Timer_Turret", turret->INDEX,
           "ATTACK_PATTERN " + std::to_string(turret->ATTACK_PATTERN) + " names none of the " +
               std::to_string(patterns) + " attack patterns");
}

void TableManager::BuildIndexes() {
  // Emptied first because the theme lists grow by push_back; a second run would otherwise list
  // each stage twice.
  ThemaStageDictionary.clear();
  BallData_IndexDictionary.clear();
  ObjectNameTemplateDic.clear();
  BallData_TemplateIndexDictionary.clear();

  for (std::size_t i = 0; i < Template_Objects.size(); ++i) {
    Engine::GameObject* t = Template_Objects[i].get();
    if (!t) throw std::runtime_error("Template_Objects[" + std::to_string(i) + "] holds no template");
    // emplace leaves an existing name untouched and reports false, so without this test the later
    // template would be dropped silently.
    if (!ObjectNameTemplateDic.emplace(t->name, Template_Objects[i]).second)
      throw std::runtime_error("Template_Objects: two templates are named '" + t->name + "'");
  }
  // Walking the table in order keeps each theme's stages in table order.
  for (const auto& stage : *StageList) ThemaStageDictionary[static_cast<ThemaColor>(stage->THEMA)].push_back(stage);
  for (const auto& ball : *Shop_Ball_List) {
    BallData_IndexDictionary.emplace(ball->INDEX, ball);
    // emplace keeps the first entry, so of two balls sharing a TEMPLATE_INDEX the earlier row is
    // the one found.
    BallData_TemplateIndexDictionary.emplace(ball->TEMPLATE_INDEX, ball);
  }
}

std::shared_ptr<Table_Stage> TableManager::GetStartStageData(int stageIndex) const {
  const std::size_t count = StageList ? StageList->size() : 0;
  if (stageIndex < 0 || static_cast<std::size_t>(stageIndex) >= count)
    throw std::out_of_range("GetStartStageData: no stage at position " + std::to_string(stageIndex) + " of " +
                            std::to_string(count));
  const auto& stages = *StageList;
  // Walks back from the given stage to the nearest row with STAGE 1. With STAGE values 1, 2, 3, 1,
  // 2, position 4 gives row 3 and position 2 gives row 0. If no such row precedes it, the error is
  // logged and the table's first row is returned.
  for (int i = stageIndex; i >= 0; --i)
    if (stages[static_cast<std::size_t>(i)]->STAGE == 1) return stages[static_cast<std::size_t>(i)];
  Engine::Debug::LogError("시작 스테이지를 찾지 못했습니다.");
  return stages.front();
}

void TableManager::SampleMapSetting(ThemaColor thema) {
  Engine::Transform* group = SampleMapGroup.get();
  if (!group) return;
  // Ends a slide still under way, so two tweens do not pull the group to different themes. RED,
  // value 3, ends at x = 120.
  Engine::Tweens::Kill(*group);
  Engine::Tweens::MoveX(*group, static_cast<float>(thema) * SAMPLE_MAP_INTERVAL, 0.3f)
      .SetEase(Engine::Ease::OutBack, 1.70158f);
}

void TableManager::SampleMapNotTweenSetting(ThemaColor thema) {
  Engine::Transform* group = SampleMapGroup.get();
  if (!group) return;
  // A tween left running would move the group away again after it is placed.
  Engine::Tweens::Kill(*group);
  group->SetPosition({static_cast<float>(thema) * SAMPLE_MAP_INTERVAL, 0, 0});
}

void TableManager::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, SampleMapGroup);
  BALTRIX_FIELD(v, BallAsset);
  BALTRIX_FIELD(v, ConfigAsset);
  BALTRIX_FIELD(v, LaserTurretAsset);
  BALTRIX_FIELD(v, StageAsset);
  BALTRIX_FIELD(v, TimerTurretAsset);
  BALTRIX_FIELD(v, TrackAsset);
  // Visits the member itself rather than Maps(), so walking the fields does not trigger the file
  // read.
  BALTRIX_FIELD(v, MapData);
  BALTRIX_FIELD(v, AttackPatternData);
  BALTRIX_FIELD(v, MapDataFile);
  BALTRIX_FIELD(v, AttackPatternDataFile);
  BALTRIX_FIELD(v, Template_Objects);
  BALTRIX_FIELD(v, Template_MoveWalls);
  BALTRIX_FIELD(v, Template_WallBreakEffect);
  BALTRIX_FIELD(v, Template_TurretExplosionEffect);
  BALTRIX_FIELD(v, Template_EnemyBullet);
  BALTRIX_FIELD(v, Template_PlayerExplosion);
  BALTRIX_FIELD(v, Template_GoldExplosion);
  BALTRIX_FIELD(v, Template_PlayerShieldStop);
  BALTRIX_FIELD(v, Config_Property);
  BALTRIX_FIELD(v, Laser_TurretList);
  BALTRIX_FIELD(v, Timer_TurretList);
  BALTRIX_FIELD(v, StageList);
  BALTRIX_FIELD(v, TrackList);
  BALTRIX_FIELD(v, Shop_Ball_List);
  BALTRIX_FIELD(v, ThemaStageDictionary);
  BALTRIX_FIELD(v, BallData_IndexDictionary);
  BALTRIX_FIELD(v, ObjectNameTemplateDic);
  BALTRIX_FIELD(v, BallData_TemplateIndexDictionary);
}

void TableManager::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "SampleMapSetting", &TableManager::SampleMapSetting);
  Engine::Method(m, "SampleMapNotTweenSetting", &TableManager::SampleMapNotTweenSetting);
}

}  // namespace Baltrix
