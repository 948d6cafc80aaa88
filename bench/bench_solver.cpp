// Solver throughput: simulated frames per second on one core, proving the first chapter's stages
// (scene reloads after ended rounds included, as the solver pays them).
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

}  // namespace

BENCHMARK_MAIN();
