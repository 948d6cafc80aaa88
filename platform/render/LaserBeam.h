#pragma once
// The beam of the visual-effects package: a straight ray from `startPoint` to `endPoint`, both in
// the object's own space, so the beam turns with the head that carries it. The beam is on while
// the component is enabled on an active object. It only shows: anything the beam hurts is a
// collider of the game's own.
#include "platform/render/Renderer.h"

namespace Engine {

class LaserBeam : public Renderer {
  BALTRIX_COMPONENT(LaserBeam)

 public:
  Vector3 startPoint{0, 0, 0};
  Vector3 endPoint{0, 0, 10};
  float width = 0.2f;
  Color color{1, 0.1f, 0.1f, 1};

  bool isOn() const { return isActiveAndEnabled(); }
  void SetOn(bool on) { SetEnabled(on); }
  Vector3 startPosition() const;
  Vector3 endPosition() const;
  float length() const;

  void Fields(FieldVisitor& v) override;
};

}  // namespace Engine
