// Copying stage pieces: a stage build makes about 200 copies and must stay under 1 ms.
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/TemplateLibrary.h"

#include <benchmark/benchmark.h>

namespace {

class PieceBench : public Engine::Component {
  BALTRIX_COMPONENT(PieceBench)
 public:
  float Speed = 1;
  std::int32_t Index = 0;
  bool Moving = false;
  std::string Label;
  Engine::Vector3 Offset{0, 0, 0};
  Engine::Ref<Engine::GameObject> Model;
  Engine::Ref<Engine::Transform> Pivot;
  std::vector<Engine::Ref<Engine::Transform>> Points;
  Engine::Ref<Engine::GameObject> Template_Effect;
  void Fields(Engine::FieldVisitor& v) override {
    BALTRIX_FIELD(v, Speed);
    BALTRIX_FIELD(v, Index);
    BALTRIX_FIELD(v, Moving);
    BALTRIX_FIELD(v, Label);
    BALTRIX_FIELD(v, Offset);
    BALTRIX_FIELD(v, Model);
    BALTRIX_FIELD(v, Pivot);
    BALTRIX_FIELD(v, Points);
    BALTRIX_FIELD(v, Template_Effect);
  }
};

constexpr const char* kPiece = R"({"name": "Track_Wall", "components": [
  {"type": "PieceBench", "Speed": 2, "Label": "wall", "Model": "Model", "Pivot": "Model/Pivot",
   "Points": ["Start", "Model", "Model/Pivot"], "Template_Effect": "@Effect"},
  {"type": "PieceBench", "Model": "."}],
  "children": [{"name": "Start"}, {"name": "Model", "components": [{"type": "PieceBench"}],
                "children": [{"name": "Pivot"}]}, {"name": "Line"}]})";

constexpr const char* kTile = R"({"name": "Floor_A", "components": [{"type": "PieceBench", "Index": 3}]})";

// 200 copies of one template per iteration, under a fresh "Map"; removing them is not timed.
void Copies(benchmark::State& state, const char* text) {
  Engine::World world;
  auto& library = world.Service<Engine::TemplateLibrary>();
  library.LoadText("Effect", R"({"name": "Effect"})", "Effect.json");
  library.LoadText("Piece", text, "Piece.json");
  Engine::GameObject& prototype = library.Get("Piece");
  for (auto _ : state) {
    Engine::GameObject& map = world.CreateGameObject("Map");
    for (int i = 0; i < 200; ++i) benchmark::DoNotOptimize(&Engine::Instantiate(prototype, &map.transform()));
    state.PauseTiming();
    world.Destroy(&map);
    world.Step(0);
    state.ResumeTiming();
  }
}
// A floor tile: one object, one component.
void BM_Instantiate200Tiles(benchmark::State& state) { Copies(state, kTile); }
// A track: five objects, three components with references inside and to a prototype.
void BM_Instantiate200Tracks(benchmark::State& state) { Copies(state, kPiece); }
BENCHMARK(BM_Instantiate200Tiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Instantiate200Tracks)->Unit(benchmark::kMicrosecond);

}  // namespace

BALTRIX_REGISTER_COMPONENT(PieceBench)

BENCHMARK_MAIN();
