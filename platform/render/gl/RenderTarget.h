#pragma once
// An offscreen framebuffer with a colour texture and (unless asked not to) a depth buffer, made
// again only when its size changes. A size the driver cannot give throws std::runtime_error. Needs a current GL context.
#include <epoxy/gl.h>

namespace Engine {

class RenderTarget {
 public:
  RenderTarget() = default;
  // A picture that is only ever drawn flat (the interface over a kept 3D picture) needs no depth.
  explicit RenderTarget(bool withDepth) : withDepth_(withDepth) {}
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Makes it `width` x `height` (keeping it when it already is) and binds it for drawing.
  void Bind(int width, int height);
  // Its colour, sampled texel for texel (nearest).
  GLuint colorTexture() const { return color_; }
  bool Is(int width, int height) const { return fbo_ && width == width_ && height == height_; }
  GLuint framebuffer() const { return fbo_; }

 private:
  void Free();

  bool withDepth_ = true;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace Engine
