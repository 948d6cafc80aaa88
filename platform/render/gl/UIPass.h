#pragma once
// Draws the interface over the 3D picture: the letterbox bars the canvases leave are cleared to
// black, then every canvas's batches in order, one draw call each, alpha-blended with no depth, in
// the interface's screen pixels stretched over the viewport. An atlas goes to the GPU again only
// when its version changed. A batch with a material draws with the variant of the UI shader it
// names (the plain shader without one), its properties set and its textures bound after the
// atlas. Needs a current GL context.
#include "platform/core/Math.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/UIProgramCache.h"
#include "platform/ui/UIDrawList.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class AtlasTexture;
class World;

class UIPass {
 public:
  UIPass();
  ~UIPass();
  UIPass(const UIPass&) = delete;
  UIPass& operator=(const UIPass&) = delete;

  // Draws the world's interface; the second form draws a list the caller has built already.
  void Draw(World& world, Vector2 viewport);
  void Draw(World& world, Vector2 viewport, const std::vector<UICanvasDraw>& canvases);
  // A picture as large as the viewport, texel for texel, into the framebuffer bound now (a kept
  // 3D picture, under the caller's scissor): drawn by a program of its own (linked on first use),
  // with no blending. A blit would do the same, but the software driver generates a blitter of its own
  // for it (100-300 ms on first use, 8 ms a whole copy after).
  void DrawPicture(GLuint texture, Vector2 viewport);
  // How many atlas uploads were made so far (each a changed version).
  int uploads() const { return uploads_; }
  // How many shader variants have been compiled so far.
  int programs() const { return programs_.compiled(); }

 private:
  struct GpuTexture {
    GLuint id = 0;
    std::weak_ptr<const char> source;  // the atlas uploaded last
    std::uint64_t version = 0;
    int width = 0, height = 0;
  };
  GLuint Texture(World& world, const std::string& name);
  static GLuint NewCoverageTexture();
  void Upload(const AtlasTexture& atlas, GpuTexture& gpu);
  // A material's texture: an atlas by its name, else a sprite of the sprite atlas; and the part of
  // the texture it covers (uv min, uv size).
  GLuint MaterialTexture(World& world, const std::string& name, Vector4& rect);
  void SetUp(World& world, const UIDrawState& state, const GlProgram& program, const std::string& atlas);

  UIProgramCache programs_;
  std::optional<GlProgram> picture_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  std::unordered_map<std::string, GpuTexture> textures_;
  int uploads_ = 0;
};

}  // namespace Engine
