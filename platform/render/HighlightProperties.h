#pragma once
// Which material properties a scene's meshes use for two highlights the renderer draws: a flash
// towards white (a float counting down from `flashDuration` to 0, optionally fading out from a
// point in the mesh's own space over `flashRadius`), and a fill bar (a texture slot whose
// offset's x slides a "full on its first half" pattern along the mesh's own x). An empty name
// turns the highlight off; without this component a scene has neither. A material that has the
// property named by `untinted` keeps its own colour under the palette's tint (signal colours:
// gold, danger, the goal).
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

#include <string>

namespace Engine {

class World;

class HighlightProperties : public Component {
  BALTRIX_COMPONENT(HighlightProperties)

 public:
  std::string flashTime;
  float flashDuration = 1;
  std::string flashPosition;
  float flashRadius = 1.5f;
  std::string fillBar;
  std::string untinted;

  // The first enabled one on an active object, or one with both highlights off.
  static const HighlightProperties& Of(const World& world);

  void Fields(FieldVisitor& v) override;
};

}  // namespace Engine
