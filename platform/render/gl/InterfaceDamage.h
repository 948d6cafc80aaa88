#pragma once
// Where on the screen two frames' interfaces differ: boxes around every triangle that changed
// (where it was and where it is), in the canvases' screen pixels; changes close together share a
// box, far apart ones do not (a pulsing button and a spinning coin across the screen are redrawn
// as two small boxes, not one that spans both). A change of structure (other canvases, batches,
// atlases or materials) has no bounds of its own: nullopt, redraw it all.
#include "platform/ui/UIDrawList.h"

#include <optional>
#include <vector>

namespace Engine {

struct DamageRect {
  Vector2 min{0, 0};
  Vector2 max{0, 0};
  bool empty() const { return !(max.x > min.x && max.y > min.y); }
  float area() const { return empty() ? 0 : (max.x - min.x) * (max.y - min.y); }
  bool operator==(const DamageRect&) const = default;
};

// Nothing changed: no box. `atlasesChanged`: an atlas's texels changed in between (whatever the
// vertices say).
std::optional<std::vector<DamageRect>> InterfaceDamage(const std::vector<UICanvasDraw>& before,
                                          const std::vector<UICanvasDraw>& now, bool atlasesChanged);

}  // namespace Engine
