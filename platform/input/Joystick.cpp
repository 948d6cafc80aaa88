/*
 * Turns a captured pointer's events into a direction and a handle offset. While enabled, the
 * component is registered with the world's InputService, which calls the pointer methods; each one
 * rewrites input and offset together, so the two stay in step.
 */
#include "platform/input/Joystick.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(Joystick)

void Joystick::OnPointerDown(const PointerEvent& e) { OnDrag(e); }

void Joystick::OnDrag(const PointerEvent& e) {
  const Vector2 r = radius();
  // A background without size has no input to give.
  if (!(r.x > 0 && r.y > 0)) {
    input_ = handleOffset_ = {0, 0};
    return;
  }
  // With size 256 and scale 1 the radius is 128: a finger 64 px right gives 0.5, one 256 px right
  // gives 2, cut to 1.
  Vector2 input = (e.position - backgroundPosition) / r;
  const float length = glm::length(input);
  if (length <= deadZone)
    input = {0, 0};
  else if (length > 1)
    input /= length;
  input_ = input;
  handleOffset_ = input * r * handleRange;
}

void Joystick::OnPointerUp(const PointerEvent&) { input_ = handleOffset_ = {0, 0}; }

void Joystick::OnEnable() { world().Service<InputService>().AddHandler(*this, *this); }

void Joystick::OnDisable() {
  // Removal from the service brings no release event, so a held direction has to be cleared here.
  input_ = handleOffset_ = {0, 0};
  if (auto* input = world().FindService<InputService>()) input->RemoveHandler(*this);
}

void Joystick::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, backgroundPosition);
  BALTRIX_FIELD(v, backgroundSize);
  BALTRIX_FIELD(v, canvasScale);
  BALTRIX_FIELD(v, handleRange);
  BALTRIX_FIELD(v, deadZone);
  BALTRIX_FIELD(v, background);
  BALTRIX_FIELD(v, handle);
}

}  // namespace Engine
