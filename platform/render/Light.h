#pragma once
// A light shining along its object's forward (directional) or from its position (point, within
// `range`). The scene's ambient light is RenderScene::ambientLight.
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace Engine {

enum class LightType { Directional, Point };
BALTRIX_ENUM(LightType, {0, "Directional"}, {1, "Point"})

class Light : public Component {
  BALTRIX_COMPONENT(Light)

 public:
  LightType type = LightType::Directional;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;

  // The way the light travels: the object's forward.
  Vector3 direction() const;

  void Fields(FieldVisitor& v) override;
};

}  // namespace Engine
