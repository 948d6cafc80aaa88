#pragma once
// The colours a scene is drawn in: the sky's gradient behind everything, a tint every surface
// leans towards, and the colours of the light and the ambient light, which multiply the scene's
// own. The renderer uses the first enabled one on an active object; without one it draws the
// plain colours under a grey sky.
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace Engine {

class World;

class ScenePalette : public Component {
  BALTRIX_COMPONENT(ScenePalette)

 public:
  Color skyTop{0.55f, 0.58f, 0.62f, 1};
  Color skyBottom{0.20f, 0.22f, 0.25f, 1};
  Color tint{1, 1, 1, 1};
  float tintAmount = 0;  // 0: surfaces keep their colour, 1: all of it is the tint
  Color light{1, 1, 1, 1};
  Color ambient{0.4f, 0.4f, 0.4f, 1};

  // The palette in use: the first enabled one on an active object, or the plain one.
  static const ScenePalette& Of(const World& world);

  void Fields(FieldVisitor& v) override;
};

}  // namespace Engine
