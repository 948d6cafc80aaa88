/*
 * Turns a list of canvases into GL calls, using one vertex array and one pair of buffers that the
 * batches and the copied picture share. Draw clears the bars, packs the geometry into those
 * buffers, then for each batch gets a state from the library and a program from the cache, sets
 * both up and draws. Textures are looked up by name at that point, so an atlas is uploaded only
 * when a drawn batch needs it. Drawing leaves GL state behind: depth testing stays off, and the
 * last program stays in use.
 */
#include "platform/render/gl/UIPass.h"

#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/render/gl/Letterbox.h"
#include "platform/render/gl/UIShaders.h"
#include "platform/ui/AtlasTexture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UIDrawList.h"

#include <cstddef>

namespace Engine {

// The vertex array records the attribute layout and the index buffer binding, so binding vao_
// brings both back. The GL_ARRAY_BUFFER binding is not part of it, which is why each draw binds
// vbo_ again before filling it.
UIPass::UIPass() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const auto at = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UIDrawVertex), at(offsetof(UIDrawVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIDrawVertex), at(offsetof(UIDrawVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIDrawVertex), at(offsetof(UIDrawVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(UIDrawVertex), at(offsetof(UIDrawVertex, uv1)));
  glBindVertexArray(0);
  // Batches on a texture nobody knows draw in their vertex colours.
  const std::uint8_t covered = 255;
  // NewCoverageTexture leaves its texture bound, and the glTexImage2D below relies on that.
  white_ = NewCoverageTexture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &covered);
}

// A texture of coverage bytes sampled as (1, 1, 1, coverage). Every one is set up alike: the
// software driver then shades them all with the same code.
GLuint UIPass::NewCoverageTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  // Rows are tightly packed bytes. Under GL's default alignment of 4, a row 5 bytes wide would be
  // read as 8, skewing the picture and running past the end of the data.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  return id;
}

UIPass::~UIPass() {
  for (auto& [name, gpu] : textures_) glDeleteTextures(1, &gpu.id);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

// Rewrites the storage in place when the size is unchanged and allocates it anew otherwise, then
// records what Texture compares at the next lookup. The texture stays bound on the active unit.
void UIPass::Upload(const AtlasTexture& atlas, GpuTexture& gpu) {
  if (!gpu.id) gpu.id = NewCoverageTexture();
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Atlas rows start at the bottom, as GL's do.
  if (atlas.width() == gpu.width && atlas.height() == gpu.height)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.width(), atlas.height(), GL_RED, GL_UNSIGNED_BYTE, atlas.alpha().data());
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.alpha().data());
  gpu.source = atlas.identity();
  gpu.version = atlas.version();
  gpu.width = atlas.width();
  gpu.height = atlas.height();
  ++uploads_;
}

GLuint UIPass::Texture(World& world, const std::string& name) {
  const AtlasTexture* atlas = FindUITexture(world, name);
  // The upload reads width times height bytes, so an atlas whose alpha holds any other number gets
  // the white texture instead. The product is taken in size_t, so it does not overflow an int.
  if (!atlas || atlas->width() <= 0 || atlas->height() <= 0 ||
      atlas->alpha().size() != static_cast<std::size_t>(atlas->width()) * atlas->height())
    return white_;
  GpuTexture& gpu = textures_[name];
  // A new entry has width 0, so its first use uploads. The source is compared as well as the
  // version, since a different atlas could come under the same name with an equal version and
  // size.
  if (gpu.source.lock() != atlas->identity() || gpu.version != atlas->version() || atlas->width() != gpu.width ||
      atlas->height() != gpu.height)
    Upload(*atlas, gpu);
  return gpu.id;
}

GLuint UIPass::MaterialTexture(World& world, const std::string& name, Vector4& rect) {
  rect = {0, 0, 1, 1};
  if (name.empty()) return white_;
  if (FindUITexture(world, name)) return Texture(world, name);
  SpriteAtlas& sprites = world.Service<SpriteAtlas>();
  const Sprite& sprite = sprites.Find(name);  // warns once for an unknown name
  const Vector2 lo = sprites.UV(static_cast<float>(sprite.x), static_cast<float>(sprite.y));
  const Vector2 hi = sprites.UV(static_cast<float>(sprite.x + sprite.width), static_cast<float>(sprite.y + sprite.height));
  // The shader wants a start and a size: UVs from 0.25 to 0.75 become start 0.25, size 0.5, and a
  // position in the cell is scaled by the size and added to the start.
  rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return Texture(world, std::string(Graphic::SpriteTexture));
}

void UIPass::SetUp(World& world, const UIDrawState& state, const GlProgram& program, const std::string& atlas) {
  program.Use();
  const Vector2 screen = world.Service<InputService>().screenSize;
  glUniform2f(program.Uniform("uScreen"), screen.x, screen.y);
  for (const auto& [name, value] : state.floats) glUniform1f(program.Uniform(name.c_str()), value);
  for (const auto& [name, value] : state.vectors)
    glUniform4f(program.Uniform(name.c_str()), value.x, value.y, value.z, value.w);
  // Unit 0 is kept for the batch's own atlas, which _MainTex reads; the material's textures count
  // up from 1.
  GLint unit = 1;
  for (const auto& [property, texture] : state.textures) {
    Vector4 rect;
    const GLuint id = MaterialTexture(world, texture, rect);
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id);
    glUniform1i(program.Uniform(property.c_str()), unit);
    glUniform4f(program.Uniform((property + "_Rect").c_str()), rect.x, rect.y, rect.z, rect.w);
    ++unit;
  }
  // Unit 0 is made active before Texture runs, because an upload binds to the active unit and
  // would otherwise replace a material's texture there.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, Texture(world, atlas));
  glUniform1i(program.Uniform("_MainTex"), 0);
}

void UIPass::DrawPicture(GLuint texture, Vector2 viewport) {
  if (!picture_) picture_.emplace(UIShaders::PictureVertex, UIShaders::PictureFragment);
  picture_->Use();
  glUniform2f(picture_->Uniform("uScreen"), viewport.x, viewport.y);
  glUniform1i(picture_->Uniform("uPicture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  const Color32 white{255, 255, 255, 255};
  // The vertex stage divides by uScreen, so a corner at x = 1280 in a viewport 1280 wide lands at
  // 1280 / 1280 * 2 - 1 = 1, the right edge.
  const UIDrawVertex corners[4] = {{{0, 0}, {0, 0}, {}, white},
                                   {{viewport.x, 0}, {1, 0}, {}, white},
                                   {{viewport.x, viewport.y}, {1, 1}, {}, white},
                                   {{0, viewport.y}, {0, 1}, {}, white}};
  const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

void UIPass::Draw(World& world, Vector2 viewport) { Draw(world, viewport, BuildUIDrawList(world)); }

void UIPass::Draw(World& world, Vector2 viewport, const std::vector<UICanvasDraw>& canvases) {
  const Vector2 screen = world.Service<InputService>().screenSize;
  // The negated test also refuses NaN sizes; a zero size would be divided by just below.
  if (canvases.empty() || !(screen.x > 0 && screen.y > 0)) return;

  std::vector<Rect> areas;
  for (const UICanvasDraw& c : canvases) areas.push_back(c.screenRect);
  // A screen 1280 wide on a viewport 1920 wide gives 1.5, so a bar ending at 100.3 ends at 150.45
  // and is rounded out to pixel 151.
  const Vector2 toViewport = viewport / screen;
  // The bars set their own scissor box; a frame drawing only part of the screen keeps its own.
  const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
  GLint box[4];
  glGetIntegerv(GL_SCISSOR_BOX, box);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  for (const Rect& bar : LetterboxBars(areas, screen)) {
    // Whole pixels that cover the bar: no sliver of the 3D picture is left at its edge.
    const Vector2 lo = glm::floor(bar.min() * toViewport), hi = glm::ceil(bar.max() * toViewport);
    glScissor(static_cast<GLint>(lo.x), static_cast<GLint>(lo.y), static_cast<GLsizei>(hi.x - lo.x),
              static_cast<GLsizei>(hi.y - lo.y));
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glScissor(box[0], box[1], box[2], box[3]);
  if (!scissored) glDisable(GL_SCISSOR_TEST);

  // Every batch's vertices go up in one buffer; each batch is then one draw from its place in it.
  std::vector<UIDrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  struct Run {
    const UIDrawBatch* batch;
    std::size_t firstIndex;
    GLint baseVertex;
  };
  std::vector<Run> runs;
  for (const UICanvasDraw& c : canvases)
    for (const UIDrawBatch& b : c.batches) {
      if (b.indices.empty()) continue;
      // Recorded before the insertions, so both numbers mark where this batch starts. After a
      // first batch of 4 vertices and 6 indices, the second gets firstIndex 6 and baseVertex 4:
      // its own index 0 fetches vertex 4, and no index needs rewriting.
      runs.push_back({&b, indices.size(), static_cast<GLint>(vertices.size())});
      vertices.insert(vertices.end(), b.vertices.begin(), b.vertices.end());
      indices.insert(indices.end(), b.indices.begin(), b.indices.end());
    }
  if (runs.empty()) return;

  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // For alpha, a source of 0.5 over an opaque picture stores 0.5 + 1 * 0.5 = 1; using the colour
  // factors for alpha too would store 0.75.
  glEnable(GL_BLEND);
  // The picture's own alpha stays opaque where the interface is translucent.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UIDrawVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STREAM_DRAW);
  // With depth testing off, the order of the runs alone decides what covers what, so they cannot
  // be sorted by texture or program.
  for (const Run& r : runs) {
    const UIDrawState state = programs_.library().StateOf(*r.batch);
    SetUp(world, state, programs_.ProgramOf(state), r.batch->texture);
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(r.batch->indices.size()), GL_UNSIGNED_INT,
                             reinterpret_cast<void*>(r.firstIndex * sizeof(std::uint32_t)), r.baseVertex);
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // The depth mask also governs glClear, so leaving it off would stop later depth clears as well
  // as writes.
  glDepthMask(GL_TRUE);
}

}  // namespace Engine
