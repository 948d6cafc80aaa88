// Displayed frames at 540x960 offscreen on the software GL driver: the world's step and the
// drawing, finished (glFinish), as the window's frame loop does them; the busiest stage in play
// and the idle title (whose stage stands still under the interface). Run with `taskset -c 0,1`
// for the two-core figure. Without a GL context they say so and do nothing.
#include "HeadlessGame.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>

namespace {

using namespace Baltrix;

struct Screen {
  std::unique_ptr<Engine::Window> window;
  std::unique_ptr<Engine::GlRenderer> renderer;

  // False (the benchmark skipped) when no GL context can be made.
  bool Open(benchmark::State& state) {
    try {
      Engine::WindowSettings settings;
      settings.offscreen = true;
      window = std::make_unique<Engine::Window>(settings);
      renderer = std::make_unique<Engine::GlRenderer>();
      return true;
    } catch (const std::exception& e) {
      state.SkipWithError((std::string("no GL context: ") + e.what()).c_str());
      return false;
    }
  }

  void Frames(benchmark::State& state, Engine::World& world) {
    const Engine::Vector2 size = window->drawableSize();
    for (auto _ : state) {
      world.Step(1.0f / 60.0f);
      renderer->Draw(world, size);
      glFinish();
      window->Present();
    }
  }
};

void BM_RenderBusiestStageFrame(benchmark::State& state) {
  Screen screen;
  if (!screen.Open(state)) return;
  bench::HeadlessGame game;
  const auto& layouts = TableManager::Instance()->MapData.StageDeployList;
  std::size_t busiest = 0;
  auto pieces = [&](std::size_t i) { return layouts[i].ObjectDeployList.size() + layouts[i].ObstacleDeployList.size(); };
  for (std::size_t i = 0; i < layouts.size(); ++i)
    if (pieces(i) > pieces(busiest)) busiest = i;
  GameManager& manager = *GameManager::Instance();
  manager.SelectedStage = static_cast<std::int32_t>(busiest);
  manager.CurrentStageData = TableManager::Instance()->StageList->at(busiest);
  manager.OnGameStartSetting();
  for (int i = 0; i < 60; ++i) game.world->Step(1.0f / 60.0f);
  screen.Frames(state, *game.world);
  state.counters["stage"] = static_cast<double>(busiest);
  state.counters["renderers"] =
      static_cast<double>(game.world->Service<Engine::RenderScene>().Renderers().size());
}
BENCHMARK(BM_RenderBusiestStageFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// CPU time per title frame is what an idle title costs: at 60 frames a second, 5 ms is 0.3 of a core.
void BM_RenderTitleFrame(benchmark::State& state) {
  Screen screen;
  if (!screen.Open(state)) return;
  bench::HeadlessGame game;
  for (int i = 0; i < 60; ++i) game.world->Step(1.0f / 60.0f);
  screen.Frames(state, *game.world);
}
BENCHMARK(BM_RenderTitleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
