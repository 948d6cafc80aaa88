// The simulated network's interstitial as the player sees it once its close button shows,
// rendered offscreen over an empty world and compared loosely with reference/test-ad-interstitial.png.
#include "ImageDifference.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <memory>

namespace Baltrix::testing {
namespace {

TEST(TestAdScreenshot, TheInterstitialWithItsCloseButton) {
  std::unique_ptr<Engine::Window> window;
  std::unique_ptr<Engine::GlRenderer> renderer;
  try {
    Engine::WindowSettings settings;
    settings.offscreen = true;
    window = std::make_unique<Engine::Window>(settings);
    renderer = std::make_unique<Engine::GlRenderer>();
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no GL context can be made here: " << e.what();
  }
  Engine::World world;
  world.MakeCurrent();
  world.Service<Engine::InputService>().screenSize = {540, 960};
  auto& network = world.Service<Engine::SimulatedAdNetwork>();
  network.loadLatency = 0;
  network.interstitialWaitsForClose = true;
  network.Load(Engine::AdFormat::Interstitial, "unit");
  world.Step(1.0f / 60);
  network.Show(Engine::AdFormat::Interstitial, "unit");
  for (int i = 0; i < 200; ++i) world.Step(1.0f / 60);
  ASSERT_NE(network.playing(), nullptr);
  ExpectLooksLikeReference(renderer->Capture(world, 540, 960), "test-ad-interstitial");
}

}  // namespace
}  // namespace Baltrix::testing
