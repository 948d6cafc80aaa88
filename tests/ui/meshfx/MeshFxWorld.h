#pragma once
// A world with one canvas and a helper that adds a graphic with its rect centred on it.
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

#include <vector>

namespace MeshFxTest {

using namespace Engine;

struct MeshFxWorld {
  World world;
  Canvas& canvas = world.CreateGameObject("Canvas").AddComponent<Canvas>();

  template <class G>
  G& Add(const char* name, Vector2 size) {
    GameObject& go = world.CreateGameObject(name, &canvas.transform());
    go.AddComponent<RectTransform>().sizeDelta = size;
    return go.AddComponent<G>();
  }
};

inline std::vector<Vector2> Positions(const VertexHelper& vh) {
  std::vector<Vector2> out;
  for (const UIVertex& v : vh.vertices) out.emplace_back(v.position.x, v.position.y);
  return out;
}

}  // namespace MeshFxTest
