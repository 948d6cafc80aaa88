#pragma once
// Loads the six tables at its creation step (before any start step) and keeps what the game looks
// things up by: the managers' own element lists, stages per theme, balls by INDEX and by
// TEMPLATE_INDEX, templates by name, plus the stage layouts, the attack patterns and the title
// preview maps. A loading fault (a bad file, a duplicate ID or template name, no configuration
// row, a stage whose DATA_INDEX is not its position, a THEMA or BALLTYPE out of range, a turret
// naming no attack pattern) throws out of the creation step and the remaining steps do not run.
// The stage layouts file is the one read later: when Maps() is first asked, or on a thread of its
// own (ReadMapsInBackground), as the title needs none of its sixty stages.
// Its slot is filled by the first Instance() read, not by the creation step.
#include "data/patterns/Data_AttackPattern.h"
#include "data/stages/MapDeployInfo.h"
#include "data/tables/GameTables.h"
#include "data/tables/ThemaColor.h"
#include "foundation/singleton/MonoSingleton.h"
#include "platform/core/GameObject.h"

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Baltrix {

class TableManager : public MonoSingleton<TableManager> {
  BALTRIX_COMPONENT_NS(Baltrix, TableManager)

 public:
  template <class E>
  using List = std::shared_ptr<std::vector<std::shared_ptr<E>>>;

  static constexpr float SAMPLE_MAP_INTERVAL = 40.0f;

  Engine::Ref<Engine::Transform> SampleMapGroup;
  // A table asset whose sourceType is TEXT_ASSET is read from tables/<key>.tsv of the assets
  // folder; otherwise its rows are taken as they stand.
  Table_BallAsset BallAsset;
  Table_ConfigAsset ConfigAsset;
  Table_Laser_TurretAsset LaserTurretAsset;
  Table_StageAsset StageAsset;
  Table_Timer_TurretAsset TimerTurretAsset;
  Table_TrackAsset TrackAsset;
  // The stage layouts as they stand (empty until MapDataFile is read); read them through Maps(),
  // which reads that file first.
  mutable MapDeployInfo MapData;
  Data_AttackPattern AttackPatternData;
  // Files, relative to the assets folder, that MapData (when first asked for) and
  // AttackPatternData (at the creation step) are read from; empty keeps the fields as they stand.
  std::string MapDataFile;
  std::string AttackPatternDataFile;
  std::vector<Engine::Ref<Engine::GameObject>> Template_Objects;
  std::vector<Engine::Ref<Engine::GameObject>> Template_MoveWalls;
  Engine::Ref<Engine::GameObject> Template_WallBreakEffect;
  Engine::Ref<Engine::GameObject> Template_TurretExplosionEffect;
  Engine::Ref<Engine::GameObject> Template_EnemyBullet;
  Engine::Ref<Engine::GameObject> Template_PlayerExplosion;
  Engine::Ref<Engine::GameObject> Template_GoldExplosion;
  Engine::Ref<Engine::GameObject> Template_PlayerShieldStop;

  // A copy of the configuration table's first row; set by the creation step only. The lists are
  // the managers' own, so the clean-up at destruction empties the managers' lists too.
  Table_Config Config_Property;
  List<Table_Laser_Turret> Laser_TurretList;
  List<Table_Timer_Turret> Timer_TurretList;
  List<Table_Stage> StageList;
  List<Table_Track> TrackList;
  List<Table_Ball> Shop_Ball_List;
  std::unordered_map<ThemaColor, std::vector<std::shared_ptr<Table_Stage>>> ThemaStageDictionary;
  std::unordered_map<std::int32_t, std::shared_ptr<Table_Ball>> BallData_IndexDictionary;
  std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> ObjectNameTemplateDic;
  std::unordered_map<std::int32_t, std::shared_ptr<Table_Ball>> BallData_TemplateIndexDictionary;

  // The first stage of the chapter holding the stage at `stageIndex` (a position in StageList;
  // outside it throws std::out_of_range).
  std::shared_ptr<Table_Stage> GetStartStageData(int stageIndex) const;
  // Slides the preview group to the theme (x = thema * 40, 0.3 s, back-out).
  void SampleMapSetting(ThemaColor thema);
  // Puts the preview group at (thema * 40, 0, 0) at once.
  void SampleMapNotTweenSetting(ThemaColor thema);

  // The stage layouts, MapDataFile's once it is read (here, unless a background read has them):
  // a bad file throws DataLoadError, again at each ask until it reads.
  const MapDeployInfo& Maps() const;
  MapDeployInfo& Maps();
  // Reads MapDataFile on a thread of its own, for Maps() to take, unless that read is under way
  // already; false when there is nothing left to read.
  bool ReadMapsInBackground();
  // A background read has finished (its layouts or its error wait in Maps()).
  bool MapsReadInBackground() const;

  void Awake() override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  void LoadAssetFiles();
  void InitializeTables();
  void CheckRecords() const;
  void BuildIndexes();
  std::filesystem::path MapsFile() const;

  mutable bool mapsUnread_ = false;
  mutable std::future<MapDeployInfo> mapsRead_;
};

}  // namespace Baltrix
