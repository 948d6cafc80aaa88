#include "platform/render/gl/SwapProbe.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace Engine {

namespace {
// Near black, never seen in one pixel; told apart from each other and from any frame's corner
// left over in a buffer swapped in.
constexpr std::uint8_t kMarkColors[2][3] = {{8, 0, 0}, {0, 0, 8}};
}  // namespace

void SwapProbe::BeforeFrame() {
  if (!marked_) return;
  marked_ = false;
  std::uint8_t read[4] = {};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read);
  const std::uint8_t* mark = kMarkColors[frames_ - 1];
  kept_ = kept_ && read[0] == mark[0] && read[1] == mark[1] && read[2] == mark[2];
}

std::optional<Color> SwapProbe::NextMark() {
  if (frames_ > kMarks) return std::nullopt;
  if (frames_++ == kMarks) return std::nullopt;  // the frame that wipes the last mark off
  marked_ = true;
  const std::uint8_t* mark = kMarkColors[frames_ - 1];
  return Color{mark[0] / 255.0f, mark[1] / 255.0f, mark[2] / 255.0f, 1};
}

}  // namespace Engine
