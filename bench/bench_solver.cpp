// Solver throughput: simulated frames per second on one core, proving the first chapter's stages
// (a load of the scene per stage and per win confirmed included, as the solver pays them), and
// playing launches all round the busiest stage (the most obstacles and tracks) one after another
// in one world, as the player models do; and what `make stages` does, on two workers: every
// stage proven and measured (minutes).
#include "data/tables/TableManager.h"
#include "tools/solver/ParallelSolve.h"
#include "tools/solver/StageSolver.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Baltrix::Levels;

constexpr int kFirstChapter = 5;

void BM_SolveFirstChapter(benchmark::State& state) {
  SolverGame game;
  long long frames = 0;
  for (auto _ : state)
    for (int stage = 0; stage < kFirstChapter; ++stage) frames += SolveStage(game, stage).framesSimulated;
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveFirstChapter)->Unit(benchmark::kMillisecond);

int BusiestStage() {
  const auto& layouts = Baltrix::TableManager::Instance()->Maps().StageDeployList;
  std::size_t busiest = 0, most = 0;
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    const auto& l = layouts[i];
    const std::size_t moving = l.ObstacleDeployList.size() + l.TrackObstacle_DeployList.size() + l.TrackWall_DeployList.size();
    if (moving > most) most = moving, busiest = i;
  }
  return static_cast<int>(busiest);
}

void BM_PlayBusiestStage(benchmark::State& state) {
  SolverGame game;
  game.freshAfterEnd = false;
  const int stage = BusiestStage();
  long long frames = 0;
  for (auto _ : state) {
    const long long before = game.FramesStepped();
    for (int heading = 0; heading < 360; heading += 5) game.Play(stage, {{0, static_cast<float>(heading)}}, 1200);
    frames += game.FramesStepped() - before;
  }
  state.SetLabel("stage " + std::to_string(stage));
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayBusiestStage)->Unit(benchmark::kMillisecond);

void BM_CampaignOnTwoWorkers(benchmark::State& state) {
  const FigureOptions figures;
  for (auto _ : state) benchmark::DoNotOptimize(SolveShippedStages(0, -1, SolverOptions{}, 2, &figures));
}
BENCHMARK(BM_CampaignOnTwoWorkers)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
