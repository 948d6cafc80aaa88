// The interface over the 3D picture: which screen bars no canvas covers, that they come out black
// in a landscape window, and that an atlas nobody changed is not sent to the GPU again.
#include "platform/input/InputService.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/Letterbox.h"
#include "platform/render/gl/UIPass.h"
#include "platform/window/Window.h"
#include "tests/flow/GameScene.h"

namespace Baltrix::testing {
namespace {

using Engine::Rect;

// Bars are measured from the outer bounds of all canvases taken together, on a screen of 1000 by
// 500.
TEST(LetterboxBars, CoverTheScreenOutsideTheCanvases) {
  struct Case {
    const char* name;
    std::vector<Rect> canvases;
    std::vector<Rect> bars;
  };
  const Engine::Vector2 screen{1000, 500};
  // A Rect here reads x, y, width, height. The portrait canvas spans x 359 to 641, which leaves a
  // bar of 359 on either side. The gap from 400 to 500 between the two canvases gets no bar, and
  // without any canvas the expected list is empty, not one bar over the whole screen.
  const std::vector<Case> cases{
      {"no canvas", {}, {}},
      {"fills the screen", {{0, 0, 1000, 500}}, {}},
      {"portrait in landscape", {{359, 0, 282, 500}}, {{0, 0, 359, 500}, {641, 0, 359, 500}}},
      {"short", {{0, 100, 1000, 300}}, {{0, 0, 1000, 100}, {0, 400, 1000, 100}}},
      {"two canvases together", {{300, 0, 100, 500}, {500, 0, 200, 500}}, {{0, 0, 300, 500}, {700, 0, 300, 500}}},
      {"past the screen's edges", {{-50, -50, 1100, 600}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::LetterboxBars(c.canvases, screen), c.bars) << c.name;
}

class InterfaceOnScreen : public GameScene {
 protected:
  void SetUp() override {
    try {
      Engine::WindowSettings settings;
      settings.offscreen = true;
      window_ = std::make_unique<Engine::Window>(settings);
    } catch (const std::exception& e) {
      // GTEST_SKIP returns from SetUp, so the scene is not started and the test body does not run.
      GTEST_SKIP() << "no GL context can be made here: " << e.what();
    }
    Start();
    Steps(5);
  }
  std::unique_ptr<Engine::Window> window_;
};

TEST_F(InterfaceOnScreen, ALandscapeScreenHasBlackBarsBesideThePortraitLayout) {
  world().Service<Engine::InputService>().screenSize = {960, 540};
  Engine::GlRenderer renderer;
  const Engine::Image shot = renderer.Capture(world(), 960, 540);
  const auto isBlack = [&](int x, int y) {
    const std::uint8_t* p = shot.pixel(x, y);
    return p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 255;
  };
  // The columns mirror each other in the 960 wide picture (0 with 959, 300 with 659), and the rows
  // are the top, the middle and the bottom one.
  for (int y : {0, 270, 539}) {
    EXPECT_TRUE(isBlack(0, y) && isBlack(300, y) && isBlack(659, y) && isBlack(959, y)) << "row " << y;
    EXPECT_FALSE(isBlack(480, y)) << "row " << y;
  }
}

TEST_F(InterfaceOnScreen, AtlasesGoUpOnceUntilTheyChange) {
  Engine::UIPass pass;
  pass.Draw(world(), {540, 960});
  // The count runs on over the pass's life, so an equal number after a second Draw means that
  // nothing was sent again.
  const int first = pass.uploads();
  EXPECT_GE(first, 2) << "the sprites and the font";
  pass.Draw(world(), {540, 960});
  EXPECT_EQ(pass.uploads(), first);
}

}  // namespace
}  // namespace Baltrix::testing
