// Moving tracks in the game scene headless: building the shipped stage with the most tracks
// (the frame that removes the previous stage included), and one frame of its movers.
#include "HeadlessGame.h"

#include "gameplay/tracks/TrackController.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Baltrix;

std::int32_t StageWithMostTracks() {
  const auto& layouts = TableManager::Instance()->Maps().StageDeployList;
  auto tracks = [&](std::size_t i) { return layouts[i].TrackObstacle_DeployList.size() + layouts[i].TrackWall_DeployList.size(); };
  std::size_t most = 0;
  for (std::size_t i = 0; i < layouts.size(); ++i)
    if (tracks(i) > tracks(most)) most = i;
  return static_cast<std::int32_t>(most);
}

void BM_BuildStageWithMostTracks(benchmark::State& state) {
  bench::HeadlessGame game;
  GameManager& manager = *GameManager::Instance();
  manager.SelectedStage = StageWithMostTracks();
  for (auto _ : state) {
    manager.OnGameStartSetting();
    game.world->Step(1.0f / 60.0f);
  }
  state.counters["stage"] = manager.SelectedStage;
}
BENCHMARK(BM_BuildStageWithMostTracks)->Unit(benchmark::kMicrosecond);

// The movers' own step, every track of the stage once.
void BM_TrackStepsOfThatStage(benchmark::State& state) {
  bench::HeadlessGame game;
  GameManager& manager = *GameManager::Instance();
  manager.SelectedStage = StageWithMostTracks();
  manager.OnGameStartSetting();
  game.world->Step(1.0f / 60.0f);
  const auto tracks = game.world->FindObjectsOfType<TrackController>();
  for (auto _ : state)
    for (TrackController* track : tracks) track->Update();
  state.counters["tracks"] = static_cast<double>(tracks.size());
}
BENCHMARK(BM_TrackStepsOfThatStage)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
