// The game scene headless: start-up to the title state, and building the shipped stage with the
// most static pieces (merging its floor and decoration) followed by the frame that removes the
// previous stage.
#include "data/tables/TableManager.h"
#include "flow/CameraManager.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/AssetsDir.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateLibrary.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Baltrix;

void ResetSingletons() {
  TableManager::ResetForTests();
  Table_BallManager::ResetForTests();
  Table_ConfigManager::ResetForTests();
  Table_Laser_TurretManager::ResetForTests();
  Table_StageManager::ResetForTests();
  Table_Timer_TurretManager::ResetForTests();
  Table_TrackManager::ResetForTests();
  GameManager::ResetForTests();
  SoundManager::ResetForTests();
  CameraManager::ResetForTests();
  PoolManager::ResetForTests();
  PlayerController::ResetForTests();
}

struct Game {
  Engine::PrefsStore prefs;
  std::unique_ptr<Engine::World> world;

  Game() {
    Engine::Debug::SetEcho(false);
    prefs.MakeCurrent();
    ResetSingletons();
    world = std::make_unique<Engine::World>();
    const auto assets = Engine::FindAssetsDir();
    world->Service<Engine::TemplateLibrary>().LoadDirectory(assets / "templates");
    Engine::LoadScene(*world, assets / "scene" / "game.json");
    world->Step(1.0f / 60.0f);
  }
  ~Game() {
    world.reset();
    ResetSingletons();
  }
};

void BM_StartUpToTitle(benchmark::State& state) {
  for (auto _ : state) {
    Game game;
    benchmark::DoNotOptimize(GameManager::Instance());
  }
}
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond);

void BM_BuildBusiestStage(benchmark::State& state) {
  Game game;
  const auto& layouts = TableManager::Instance()->MapData.StageDeployList;
  std::size_t busiest = 0;
  for (std::size_t i = 0; i < layouts.size(); ++i)
    if (layouts[i].ObjectDeployList.size() > layouts[busiest].ObjectDeployList.size()) busiest = i;
  GameManager& manager = *GameManager::Instance();
  manager.SelectedStage = static_cast<std::int32_t>(busiest);
  for (auto _ : state) {
    manager.OnGameStartSetting();
    game.world->Step(1.0f / 60.0f);
  }
  state.counters["pieces"] = static_cast<double>(layouts[busiest].ObjectDeployList.size());
}
BENCHMARK(BM_BuildBusiestStage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
