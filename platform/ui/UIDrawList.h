#pragma once
// What the interface draws this frame, for a drawing backend: per canvas in drawing order, the
// batches in order, each a run of graphics on one atlas texture and material merged into one vertex list in
// screen pixels ((0, 0) at the bottom left, y up). Building it builds every graphic's mesh,
// mesh modifiers included. Headless it is plain data that tests can read.
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AtlasTexture;
class World;

struct UIDrawVertex {
  Vector2 position{0, 0};
  Vector2 uv{0, 0};
  Vector4 uv1{0, 0, 0, 0};
  Color32 color;
};

struct UIDrawBatch {
  std::string texture;  // an atlas name: "ui/sprites" or "ui/font"
  std::shared_ptr<Material> material;  // none: the plain interface shader
  std::vector<UIDrawVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles
};

struct UICanvasDraw {
  std::string canvas;  // the canvas object's name
  std::int32_t sortingOrder = 0;
  Rect screenRect;  // the canvas area; outside it is letterbox
  std::vector<UIDrawBatch> batches;
};

std::vector<UICanvasDraw> BuildUIDrawList(World& world);
// The atlas a batch names, or nullptr for an unknown name.
const AtlasTexture* FindUITexture(World& world, std::string_view name);

}  // namespace Engine
