// The back-buffer probe on the game's own frames, in an offscreen window: the marks are exact
// single pixels, and the verdict after the probing frames is what the window really does.
#include "OffscreenGl.h"
#include "platform/render/gl/SwapProbe.h"

#include <epoxy/gl.h>

#include <array>

namespace Baltrix::testing {
namespace {

using namespace Engine;

constexpr int kWidth = 64, kHeight = 48;

std::array<int, 3> PixelAt(int x, int y) {
  std::uint8_t rgba[4] = {};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return {rgba[0], rgba[1], rgba[2]};
}

void DrawFrame(float gray) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, kWidth, kHeight);
  glClearColor(gray, gray, gray, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

class SwapProbeTest : public OffscreenGl {
 protected:
  void SetUp() override { OpenWindow(kWidth, kHeight); }
};

TEST_F(SwapProbeTest, MarksTwoWholeFramesThenKnowsWhatTheWindowKeeps) {
  // What this window does with its back buffer on a present, asked plainly.
  DrawFrame(0.5f);
  window->Present();
  glReadBuffer(GL_BACK);
  const bool windowKeeps = PixelAt(10, 10) == std::array<int, 3>{128, 128, 128};

  SwapProbe probe;
  std::vector<std::array<int, 3>> marks;
  int whole = 0;
  for (int frame = 0; frame < 5; ++frame) {
    probe.BeforeFrame();
    if (!probe.drawWhole()) break;
    EXPECT_FALSE(probe.kept()) << "not known while probing, frame " << frame;
    ++whole;
    DrawFrame(0.25f + 0.1f * static_cast<float>(frame));
    if (const std::optional<Color> mark = probe.NextMark()) {
      renderer->MarkCorner({kWidth, kHeight}, *mark);
      marks.push_back(PixelAt(0, 0));
      // One pixel: its neighbours keep the frame.
      EXPECT_EQ(PixelAt(1, 0), PixelAt(0, 1));
      EXPECT_NE(PixelAt(1, 0), marks.back());
    }
    window->Present();
  }
  EXPECT_EQ(whole, 3) << "two marked frames and one that wipes the last mark off";
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0], (std::array<int, 3>{8, 0, 0}));
  EXPECT_EQ(marks[1], (std::array<int, 3>{0, 0, 8}));
  EXPECT_EQ(probe.kept(), windowKeeps);
  EXPECT_FALSE(probe.drawWhole());
  EXPECT_FALSE(probe.NextMark());
}

}  // namespace
}  // namespace Baltrix::testing
