#pragma once
// Draws the interface over the 3D picture: the letterbox bars the canvases leave are cleared to
// black, then every canvas's batches in order, one draw call each, alpha-blended with no depth, in
// the interface's screen pixels stretched over the viewport. An atlas goes to the GPU again only
// when its version changed. Materials draw with the plain shader. Needs a current GL context.
#include "platform/core/Math.h"
#include "platform/render/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Engine {

class AtlasTexture;
class World;

class UIPass {
 public:
  UIPass();
  ~UIPass();
  UIPass(const UIPass&) = delete;
  UIPass& operator=(const UIPass&) = delete;

  void Draw(World& world, Vector2 viewport);
  // How many atlas uploads were made so far (each a changed version).
  int uploads() const { return uploads_; }

 private:
  struct GpuTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    int width = 0, height = 0;
  };
  GLuint Texture(World& world, const std::string& name);
  void Upload(const AtlasTexture& atlas, GpuTexture& gpu);

  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  std::unordered_map<std::string, GpuTexture> textures_;
  int uploads_ = 0;
};

}  // namespace Engine
