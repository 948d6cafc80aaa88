// One world frame with 1,000 live components doing trivial work: the fixed cost the frame loop
// adds per component, reported as the time per component per frame.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <benchmark/benchmark.h>

namespace {
class Spinner : public Engine::Component {
  BALTRIX_COMPONENT(Spinner)
 public:
  void Update() override { angle += 90.0f * Engine::Time::deltaTime(); }
  float angle = 0;
};

void BM_WorldFrame(benchmark::State& state) {
  const auto components = static_cast<int>(state.range(0));
  Engine::World world;
  for (int i = 0; i < components; ++i) world.CreateGameObject("spinner").AddComponent<Spinner>();
  world.Step(1.0f / 60.0f);  // the start steps
  for (auto _ : state) world.Step(1.0f / 60.0f);
  // Seconds per component per frame: Google Benchmark prints it with an SI prefix ("11n" = 11 ns).
  state.counters["per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * components,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
}  // namespace

BENCHMARK(BM_WorldFrame)->Arg(1000);
BENCHMARK_MAIN();
