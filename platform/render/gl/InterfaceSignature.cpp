/*
 * Folds what decides the interface's look into a RenderSignature: the screen size, then each
 * canvas's rectangle and each batch's atlas, material, vertices and indices. AddInterface walks
 * them in draw order and AddData appends a whole array as raw bytes, so a reordering changes the
 * signature too.
 */
#include "platform/render/gl/InterfaceSignature.h"

#include "platform/input/InputService.h"
#include "platform/ui/AtlasTexture.h"

#include <type_traits>

namespace Engine {

namespace {
// Compared byte for byte: a vertex must have no padding, whose bytes are anything.
static_assert(sizeof(UIDrawVertex) == 2 * sizeof(Vector2) + sizeof(Vector4) + sizeof(Color32));

template <class T>
void AddData(RenderSignature& s, const std::vector<T>& items) {
  static_assert(std::is_trivially_copyable_v<T>);
  // The length goes in before the bytes, so an item moving from one array to the next cannot give
  // the same stream.
  s.Add(static_cast<std::uint64_t>(items.size()));
  s.Add(std::as_bytes(std::span(items)));
}
}  // namespace

void AddInterface(RenderSignature& s, World& world, const std::vector<UICanvasDraw>& canvases) {
  const Vector2 screen = world.Service<InputService>().screenSize;
  s.Add(screen.x);
  s.Add(screen.y);
  s.Add(static_cast<std::uint64_t>(canvases.size()));
  for (const UICanvasDraw& c : canvases) {
    s.Add(c.screenRect.x);
    s.Add(c.screenRect.y);
    s.Add(c.screenRect.width);
    s.Add(c.screenRect.height);
    s.Add(static_cast<std::uint64_t>(c.batches.size()));
    for (const UIDrawBatch& b : c.batches) {
      const AtlasTexture* atlas = FindUITexture(world, b.texture);
      s.Add(reinterpret_cast<std::uintptr_t>(atlas));
      // The pointer alone would miss new texels in the same atlas.
      if (atlas) s.Add(atlas->version());
      s.Add(b.material.get());
      AddData(s, b.vertices);
      AddData(s, b.indices);
    }
  }
}

}  // namespace Engine
