// Loading the game's data: the six sheets and the attack patterns, read and indexed by
// TableManager's creation step, and the stage layouts, read at the first ask.
#include "data/tables/TableManager.h"
#include "platform/core/World.h"

#include <benchmark/benchmark.h>

namespace {

// Clears the class-wide instances, so that no iteration starts with tables registered by an
// earlier one.
void ResetSlots() {
  Baltrix::TableManager::ResetForTests();
  Baltrix::Table_BallManager::ResetForTests();
  Baltrix::Table_ConfigManager::ResetForTests();
  Baltrix::Table_Laser_TurretManager::ResetForTests();
  Baltrix::Table_StageManager::ResetForTests();
  Baltrix::Table_Timer_TurretManager::ResetForTests();
  Baltrix::Table_TrackManager::ResetForTests();
}

// The reset, the world's construction and its teardown all lie inside the timed loop, so the
// figure includes them along with the loading.
void BM_LoadShippedData(benchmark::State& state) {
  for (auto _ : state) {
    ResetSlots();
    Engine::World world;
    Engine::GameObject& go = world.CreateGameObject("TableManager");
    // Kept inactive while the component is added and its assets and file names are filled in;
    // SetActive(true) below then lets the creation step run with everything set.
    go.SetActive(false);
    auto& tm = go.AddComponent<Baltrix::TableManager>();
    for (auto [asset, key] : std::initializer_list<std::pair<NorrikLab::DataAsset<>*, const char*>>{
             {&tm.BallAsset, "Table_Ball"},
             {&tm.ConfigAsset, "Table_Config"},
             {&tm.LaserTurretAsset, "Table_Laser_Turret"},
             {&tm.StageAsset, "Table_Stage"},
             {&tm.TimerTurretAsset, "Table_Timer_Turret"},
             {&tm.TrackAsset, "Table_Track"}}) {
      asset->key = key;
      asset->sourceType = NorrikLab::SourceType::TEXT_ASSET;
    }
    tm.MapDataFile = "stages/map_deploy_info.json";
    tm.AttackPatternDataFile = "attack_patterns.json";
    go.SetActive(true);
    benchmark::DoNotOptimize(tm.StageList->size());
    // Asking for the maps is what reads the layouts; without this call their cost would be missing
    // from the result.
    benchmark::DoNotOptimize(tm.Maps().StageDeployList.size());
  }
  // The last iteration's world is gone by now, so its instances are cleared too.
  ResetSlots();
}
BENCHMARK(BM_LoadShippedData)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
