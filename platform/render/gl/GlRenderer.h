#pragma once
// Draws a world's RenderScene with OpenGL 3.3 core from its main camera: the ScenePalette's sky
// behind everything, meshes flat-shaded by face under the scene's light and ambient light in that
// palette, the flashes and fill bars its HighlightProperties name, a soft shadow under each
// ShadowCaster, then lines, trails, laser beams and particles, and last the interface's canvases. Needs a current GL context for its whole life; one that is too old
// throws std::runtime_error.
#include "platform/core/Math.h"
#include "platform/render/gl/Picture.h"

#include <memory>

namespace Engine {

class World;

struct FrameOptions {
  // Into the window, which still shows the frame drawn last: that frame is not drawn again.
  bool onlyIfChanged = false;
  // The window's back buffer still holds that frame (its BackBufferAge is 1): when only the
  // interface changed, only where it changed is drawn again. Without it such a frame is drawn
  // the same way into a picture the renderer keeps, which is then copied into the window whole.
  bool backBufferKept = false;
};

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Into the framebuffer bound now, over a viewport of that many pixels; true when drawn.
  bool Draw(World& world, Vector2 viewport, FrameOptions options = {});
  // Into an offscreen target of that size; the picture, top row first.
  Picture Capture(World& world, int width, int height);

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace Engine
