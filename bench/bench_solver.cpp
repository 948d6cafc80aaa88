// Solver throughput: simulated frames per second on one core, proving the shipped stages.
#include "tools/solver/StageSolver.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Baltrix::Levels;

void BM_SolveShippedStages(benchmark::State& state) {
  SolverGame game;
  long long frames = 0;
  for (auto _ : state)
    for (int stage = 0; stage < game.StageCount(); ++stage) frames += SolveStage(game, stage).framesSimulated;
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveShippedStages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
