// The replay viewer: the game's own view of a stage mid-flight under the replay bar, and the
// bar once the replay was exported.
#include "ImageDifference.h"
#include "gameplay/player/FloatingJoystick.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/Window.h"
#include "tests/flow/GameScene.h"
#include "ui/ReplayControls.h"
#include "ui/UIManager.h"

namespace Baltrix::testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;

TEST_F(GameScene, TheReplayBarOverAStageInFlight) {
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
  Start();
  game().SelectedStage = 3;
  UIManager::Instance()->OnInGameUI_Setting();
  game().OnGameStartSetting();
  auto* aim = world().FindObjectOfType<FloatingJoystick>();
  ASSERT_TRUE(aim);
  aim->BeginAim();
  Steps(2);
  aim->Release({0.7009f, 0, 0.7133f});
  Steps(20);
  auto* controls = world().FindObjectOfType<ReplayControls>();
  ASSERT_TRUE(controls);
  controls->Show(3);
  controls->OnClickSpeed();
  Steps(1);
  ExpectLooksLikeReference(renderer->Capture(world(), kWidth, kHeight), "replay-viewer");
  // After EXPORT: where the file went, over the bar.
  controls->ShowExported("~/.local/share/baltrix/exported-replays/", "replay-1-4-20261225-181203.json");
  Steps(1);
  ExpectLooksLikeReference(renderer->Capture(world(), kWidth, kHeight), "replay-viewer-exported");
}

}  // namespace
}  // namespace Baltrix::testing
