#pragma once
// Draws a world's RenderScene with OpenGL 3.3 core from its main camera: a sky behind the
// floating stage, meshes flat-shaded by face under the scene's light and ambient light with the
// theme's palette, hit flashes ("_HitTime"/"_HitPosition"), charge bars ("_MainTex" offset), a
// blob shadow under the player, then lines, trails, laser beams and particles, and last the
// interface's canvases. Needs a current GL context for its whole life; one that is too old
// throws std::runtime_error.
#include "platform/core/Math.h"
#include "platform/render/gl/Bitmap.h"

#include <memory>

namespace Engine {

class World;

struct FrameOptions {
  // Into the window, which still shows the frame drawn last: that frame is not drawn again.
  bool onlyIfChanged = false;
  // The window's back buffer still holds that frame (SwapProbe::kept): when only
  // the interface changed, only where it changed is drawn again.
  bool backBufferKept = false;
};

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // The chapter's palette (ThemaColor: 0 blue, 1 green, 2 yellow, 3 red).
  int theme = 0;

  // Into the framebuffer bound now, over a viewport of that many pixels; true when drawn.
  bool Draw(World& world, Vector2 viewport, FrameOptions options = {});
  // One pixel in the bottom-left corner of the framebuffer bound now, over a viewport of that
  // many pixels, in this colour; drawn in a state the frame has had compiled already, it costs
  // the software driver no new code.
  void MarkCorner(Vector2 viewport, Color color);
  // Into an offscreen target of that size; the picture, top row first.
  Bitmap Capture(World& world, int width, int height);

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace Engine
