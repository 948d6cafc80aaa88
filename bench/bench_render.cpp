// Merging a stage's floor: one cube per tile, each placed by its matrix, into one mesh.
#include "platform/render/BuiltinAssets.h"
#include "platform/render/MeshCombiner.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Engine;

static void MergeFloorTiles(benchmark::State& state) {
  // One mesh shared by every part; the parts are built before the loop, so only the merge is
  // timed.
  const auto cube = std::make_shared<Mesh>(BuiltinAssets::MakeCube());
  std::vector<CombineInstance> parts;
  const int side = static_cast<int>(state.range(0));
  for (int x = 0; x < side; ++x)
    for (int z = 0; z < side; ++z)
      parts.push_back({cube, TRS({x * 1.0f, -0.5f, z * 1.0f}, QuaternionIdentity(), Vec3::one), 0});
  for (auto _ : state) benchmark::DoNotOptimize(MeshCombiner::Combine(parts, "Tiles"));
  // Counts tiles, not merges: 10 gives 100 a pass and 20 gives 400, so the two sizes can be
  // compared by tiles per second.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(parts.size()));
}
BENCHMARK(MergeFloorTiles)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
