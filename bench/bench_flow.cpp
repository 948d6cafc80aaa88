// The game scene headless: start-up to the title state, and building the shipped stage with the
// most static pieces (merging its floor and decoration) followed by the frame that removes the
// previous stage.
#include "HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Baltrix;

using Game = bench::HeadlessGame;

void BM_StartUpToTitle(benchmark::State& state) {
  for (auto _ : state) {
    Game game;
    benchmark::DoNotOptimize(GameManager::Instance());
  }
}
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond);

void BM_BuildBusiestStage(benchmark::State& state) {
  Game game;
  const auto& layouts = TableManager::Instance()->Maps().StageDeployList;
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
