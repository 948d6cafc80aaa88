// A frame in which only the interface changed, drawn into a window that keeps its back buffer:
// only boxes around what changed are drawn again, and there the pixels are what a whole drawing
// gives. Two changes far apart get a box each: what lies between them is not touched. A window
// that does not keep its back buffer is given the whole frame each time, as a whole drawing gives
// it, though only the changed boxes were drawn again (into a frame the renderer keeps).
#include "OffscreenGl.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <epoxy/gl.h>

namespace Baltrix::testing {
namespace {

using namespace Engine;

constexpr int kWidth = 200, kHeight = 300;

// The window's back buffer as Capture gives a picture: top row first.
std::vector<std::uint8_t> BackBuffer() {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  std::vector<std::uint8_t> flipped(rgba.size());
  const std::size_t row = static_cast<std::size_t>(kWidth) * 4;
  for (int y = 0; y < kHeight; ++y)
    std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                flipped.begin() + static_cast<std::ptrdiff_t>((kHeight - 1 - y) * row));
  return flipped;
}

class PartialRedraw : public OffscreenGl {
 protected:
  void SetUp() override {
    OpenWindow(kWidth, kHeight);
    world.Service<InputService>().screenSize = {kWidth, kHeight};
    GameObject& camera = world.CreateGameObject("Main Camera");
    camera.tag = Camera::MainCameraTag;
    camera.AddComponent<Camera>();
    camera.transform().SetPosition({0, 0, -4});
    cube = &CreatePrimitive(world, PrimitiveType::Cube);
    Canvas& canvas = world.CreateGameObject("Canvas").AddComponent<Canvas>();
    canvas.referenceResolution = {kWidth, kHeight};
    label = &AddLabel(canvas, {-70, -120});
    other = &AddLabel(canvas, {70, 120});
    world.Step(1.0f / 60);
  }
  RectTransform& AddLabel(Canvas& canvas, Vector2 at) {
    GameObject& go = world.CreateGameObject("Label", &canvas.transform());
    RectTransform& rect = go.AddComponent<RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = {40, 40};
    Text& text = go.AddComponent<Text>();
    text.text = "$";
    text.fontSize = 36;
    return rect;
  }
  bool Frame(bool backBufferKept = true) {
    world.Step(1.0f / 60);
    return renderer->Draw(world, {kWidth, kHeight}, {.onlyIfChanged = true, .backBufferKept = backBufferKept});
  }
  // Marks the window's back buffer where the next frame must draw.
  static void Mark(int x, int y) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x - 5, y - 5, 10, 10);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  static std::array<int, 3> At(const std::vector<std::uint8_t>& picture, int x, int y) {
    const std::uint8_t* p = &picture[(static_cast<std::size_t>(y) * kWidth + x) * 4];
    return {p[0], p[1], p[2]};
  }

  World world;
  GameObject* cube = nullptr;
  RectTransform* label = nullptr;
  RectTransform* other = nullptr;
};

TEST_F(PartialRedraw, OnlyTheBoxesAroundTheChangesAreDrawnAgain) {
  ASSERT_TRUE(Frame());
  // The still 3D picture is kept once a frame changed only its interface.
  label->anchoredPosition += Vector2{2, 0};
  ASSERT_TRUE(Frame());
  // A mark between the labels, at the screen's middle, that only a drawing there would cover.
  Mark(kWidth / 2, kHeight / 2);

  label->anchoredPosition += Vector2{3, 2};
  other->anchoredPosition += Vector2{-3, -2};
  ASSERT_TRUE(Frame());
  const std::vector<std::uint8_t> partial = BackBuffer();
  const Picture whole = renderer->Capture(world, kWidth, kHeight);
  EXPECT_EQ(At(partial, kWidth / 2, kHeight / 2), (std::array<int, 3>{255, 0, 255})) << "between the labels";
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (std::abs(x - kWidth / 2) > 6 || std::abs(y - kHeight / 2) > 6) differing += At(partial, x, y) != At(whole.rgba, x, y);
  EXPECT_EQ(differing, 0) << "pixels that are not what a whole drawing gives";
}

TEST_F(PartialRedraw, AWindowThatDoesNotKeepItsBackBufferGetsTheWholeFrame) {
  // Frames draw whole until the 3D picture has stood still, then only where the labels moved; the
  // cube's turn at frame 4 draws whole again.
  for (int frame = 0; frame < 8; ++frame) {
    Mark(kWidth / 2, kHeight / 2);
    if (frame == 4) cube->transform().SetRotation(Euler({0, 30, 0}));
    label->anchoredPosition += Vector2{2, 1};
    other->anchoredPosition += Vector2{-1, -2};
    ASSERT_TRUE(Frame(false));
    const std::vector<std::uint8_t> shown = BackBuffer();
    const Picture whole = renderer->Capture(world, kWidth, kHeight);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) differing += At(shown, x, y) != At(whole.rgba, x, y);
    EXPECT_EQ(differing, 0) << "frame " << frame << ": pixels that are not what a whole drawing gives";
  }
}

}  // namespace
}  // namespace Baltrix::testing
