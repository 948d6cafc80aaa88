#include "platform/render/gl/SwapProbe.h"

#include <epoxy/gl.h>

#include <array>
#include <cstdint>

namespace Engine {

bool BackBufferKeptAfterPresent(const std::function<void()>& present) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  bool kept = true;
  // Two near-black frames: told apart by the read-back, not seen as a flash at start-up.
  for (const std::array<std::uint8_t, 3> rgb : {std::array<std::uint8_t, 3>{8, 0, 0}, {0, 0, 8}}) {
    glClearColor(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    present();
    std::uint8_t read[4] = {};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read);
    kept = kept && read[0] == rgb[0] && read[1] == rgb[1] && read[2] == rgb[2];
  }
  glClearColor(0, 0, 0, 1);
  return kept;
}

}  // namespace Engine
