#pragma once
// The on-screen joystick, in screen pixels: a background of `backgroundSize` centred on
// `backgroundPosition` and a handle inside it. A press or drag sets the input to the finger's
// offset from the centre divided by the radius (half the background size times the canvas
// scale), per axis, cut to length 1 and zero within the dead zone; the handle shows the input
// within `handleRange` of the radius. Letting go brings the input back to zero and the handle to
// the centre. Subclasses (the floating joystick) override the three pointer steps and call these.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/input/PointerEvent.h"

namespace Engine {

class GameObject;

class Joystick : public Component, public PointerHandler {
  BALTRIX_COMPONENT(Joystick)

 public:
  Vector2 backgroundPosition{0, 0};
  Vector2 backgroundSize{256, 256};
  float canvasScale = 1;
  float handleRange = 1;
  float deadZone = 0;
  // Shown and hidden by the game; drawn at the positions above.
  Ref<GameObject> background;
  Ref<GameObject> handle;

  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  Vector2 Direction() const { return input_; }
  Vector2 radius() const { return backgroundSize * 0.5f * canvasScale; }
  // Where the handle is on the screen.
  Vector2 handlePosition() const { return backgroundPosition + handleOffset_; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 input_{0, 0};
  Vector2 handleOffset_{0, 0};
};

}  // namespace Engine
