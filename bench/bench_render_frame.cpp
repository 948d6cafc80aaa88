// Displayed frames offscreen on the software GL driver (540x960 unless said): the world's step
// and the drawing, finished (glFinish), as the window's frame loop does them; the busiest stage in
// play, waiting and with every effect running (the ball boosted with its shield up, its trail and
// bounce sparks, a wall breaking, a turret and a bomb going off and gold sparkling every third of
// a second), and the idle title (whose stage stands still under the interface). Run with `taskset -c 0,1`
// for the two-core figure. Without a GL context they say so and do nothing.
#include "HeadlessGame.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using namespace Baltrix;

struct Screen {
  std::unique_ptr<Engine::Window> window;
  std::unique_ptr<Engine::GlRenderer> renderer;

  // False (the benchmark skipped) when no GL context can be made.
  bool Open(benchmark::State& state, int width = 540, int height = 960) {
    try {
      Engine::WindowSettings settings;
      settings.offscreen = true;
      settings.width = width;
      settings.height = height;
      window = std::make_unique<Engine::Window>(settings);
      renderer = std::make_unique<Engine::GlRenderer>();
      return true;
    } catch (const std::exception& e) {
      state.SkipWithError((std::string("no GL context: ") + e.what()).c_str());
      return false;
    }
  }

  void Frames(benchmark::State& state, Engine::World& world, const std::function<void(int)>& eachFrame = {}) {
    const Engine::Vector2 size = window->drawableSize();
    int frame = 0;
    for (auto _ : state) {
      if (eachFrame) eachFrame(frame++);
      world.Step(1.0f / 60.0f);
      renderer->Draw(world, size);
      glFinish();
      window->Present();
    }
  }
};

// Arguments: width, height, every effect (1) or the ball waiting at the start (0).
void BM_RenderBusiestStageFrame(benchmark::State& state) {
  Screen screen;
  if (!screen.Open(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) return;
  bench::HeadlessGame game;
  TableManager& tables = *TableManager::Instance();
  const auto& layouts = tables.Maps().StageDeployList;
  std::size_t busiest = 0;
  auto pieces = [&](std::size_t i) { return layouts[i].ObjectDeployList.size() + layouts[i].ObstacleDeployList.size(); };
  for (std::size_t i = 0; i < layouts.size(); ++i)
    if (pieces(i) > pieces(busiest)) busiest = i;
  GameManager& manager = *GameManager::Instance();
  manager.SelectedStage = static_cast<std::int32_t>(busiest);
  manager.CurrentStageData = tables.StageList->at(busiest);
  manager.OnGameStartSetting();
  for (int i = 0; i < 60; ++i) game.world->Step(1.0f / 60.0f);
  std::function<void(int)> effects;
  if (state.range(2) == 1)
    effects = [&](int frame) {
      PlayerController& ball = *PlayerController::Instance();
      if (frame % 90 == 0) {
        const float a = 0.7f * static_cast<float>(frame / 90) + 0.4f;
        ball.OnStartMove({std::cos(a), 0, std::sin(a)});
        // Boosted, so nothing ends the round; the shield shows.
        ball.Effect_Booster->SetActive(true);
        ball.Effect_Shield->gameObject().SetActive(true);
        ball.Effect_Shield->Play();
      }
      if (frame % 20 == 0) {
        const Engine::Vector3 at = ball.transform().position();
        PoolManager& pool = *PoolManager::Instance();
        pool.PlayPooledEffect(tables.Template_WallBreakEffect.get(), at + Engine::Vector3{2, 0, 0});
        pool.PlayPooledEffect(tables.Template_TurretExplosionEffect.get(), at + Engine::Vector3{-2, 0, 1});
        pool.PlayPooledEffect(tables.Template_GoldExplosion.get(), at + Engine::Vector3{0, 0, 2});
      }
    };
  screen.Frames(state, *game.world, effects);
  state.counters["stage"] = static_cast<double>(busiest);
  state.counters["renderers"] =
      static_cast<double>(game.world->Service<Engine::RenderScene>().Renderers().size());
}
BENCHMARK(BM_RenderBusiestStageFrame)
    ->ArgNames({"w", "h", "effects"})
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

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
