#pragma once
// Where on the screen two frames' interfaces differ: the bounds of every triangle that changed
// (where it was and where it is), in the canvases' screen pixels. A change of structure (other
// canvases, batches, atlases or materials) has no bounds of its own: nullopt, redraw it all.
#include "platform/ui/UIDrawList.h"

#include <optional>
#include <vector>

namespace Engine {

struct DamageRect {
  Vector2 min{0, 0};
  Vector2 max{0, 0};
  bool empty() const { return !(max.x > min.x && max.y > min.y); }
};

// `atlasesChanged`: an atlas's texels changed in between (whatever the vertices say).
std::optional<DamageRect> InterfaceDamage(const std::vector<UICanvasDraw>& before,
                                          const std::vector<UICanvasDraw>& now, bool atlasesChanged);

}  // namespace Engine
