/*
 * Gathers the meshes of every canvas the event system lists into batches a renderer can draw in
 * order. Each graphic builds its mesh in its own space, and its placement then carries the
 * vertices to screen pixels. Canvases and graphics keep the order in which the event system
 * returns them.
 */
#include "platform/ui/UIDrawList.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteAtlas.h"

namespace Engine {

std::vector<UICanvasDraw> BuildUIDrawList(World& world) {
  std::vector<UICanvasDraw> out;
  EventSystem& events = world.Service<EventSystem>();
  VertexHelper vh;
  for (Canvas* canvas : events.Canvases()) {
    UICanvasDraw draw{canvas->gameObject().name, canvas->sortingOrder, canvas->screenRect(), {}};
    for (const auto& [g, place] : events.GraphicsOf(*canvas)) {
      g->BuildMesh(vh);
      // Skipped before the batch test, so a graphic with nothing to draw does not split a batch.
      if (vh.vertices.empty()) continue;
      // Only the last batch can be extended, which keeps the drawing order: sprite, font, sprite
      // makes three batches.
      if (draw.batches.empty() || draw.batches.back().texture != g->textureName() ||
          draw.batches.back().material != g->material)
        draw.batches.push_back({std::string(g->textureName()), g->material, {}, {}});
      UIDrawBatch& batch = draw.batches.back();
      const auto first = static_cast<std::uint32_t>(batch.vertices.size());
      for (const UIVertex& v : vh.vertices)
        batch.vertices.push_back({Apply(place.toScreen, {v.position.x, v.position.y}), v.uv0, v.uv1, v.color});
      // Mesh indices start at 0 for each graphic; after 4 earlier vertices, 0, 1, 2 become 4, 5,
      // 6.
      for (std::uint32_t i : vh.indices) batch.indices.push_back(first + i);
    }
    // A canvas with no batches is still listed.
    out.push_back(std::move(draw));
  }
  return out;
}

const AtlasTexture* FindUITexture(World& world, std::string_view name) {
  if (name == Graphic::SpriteTexture) return &world.Service<SpriteAtlas>().texture();
  if (name == Graphic::FontTexture) return &world.Service<FontAtlas>().texture();
  return nullptr;
}

}  // namespace Engine
