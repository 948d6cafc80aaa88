// The back buffer's age as the driver tells it, in an offscreen window: when it names an age,
// the back buffer holds the frame presented that many presents ago; otherwise it says 0.
#include "OffscreenGl.h"
#include "platform/render/gl/BufferAge.h"

#include <epoxy/gl.h>

#include <vector>

namespace Baltrix::testing {
namespace {

class BufferAge : public OffscreenGl {
 protected:
  void SetUp() override { OpenWindow(32, 32); }
};

TEST_F(BufferAge, AnAgeNamesTheFrameTheBackBufferHolds) {
  std::vector<int> shown;  // the red level of each frame presented
  for (int frame = 0; frame < 4; ++frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 32, 32);
    const int red = 40 + 50 * frame;
    glClearColor(static_cast<float>(red) / 255, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window->Present();
    shown.push_back(red);
    const int age = Engine::BackBufferAge();
    ASSERT_GE(age, 0);
    if (age == 0 || age > static_cast<int>(shown.size())) continue;
    std::uint8_t rgba[4] = {};
    glReadBuffer(GL_BACK);
    glReadPixels(16, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    EXPECT_NEAR(rgba[0], shown[shown.size() - static_cast<std::size_t>(age)], 2) << "frame " << frame << ", age " << age;
  }
}

}  // namespace
}  // namespace Baltrix::testing
