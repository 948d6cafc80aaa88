/*
 * Works out a control's state from its flags and shows it as a tint and a press scale. The event
 * system sets the hover and press flags, and Update reads them once a frame through ApplyLook. The
 * scale is kept in the RectTransform's displayScale, which is both the animation's memory and its
 * output.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <algorithm>

namespace Engine {

void ColorBlock::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, normalColor);
  BALTRIX_FIELD(v, highlightedColor);
  BALTRIX_FIELD(v, pressedColor);
  BALTRIX_FIELD(v, disabledColor);
}

bool Selectable::IsInteractable() const { return interactable && isActiveAndEnabled(); }

// The order of the tests is the priority: disabled beats pressed, and pressed beats highlighted.
SelectionState Selectable::currentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  return hovered_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::ApplyLook(float seconds) {
  const SelectionState state = currentState();
  if (Graphic* g = targetGraphic.get()) {
    switch (state) {
      case SelectionState::Normal: g->tint = colors.normalColor; break;
      case SelectionState::Highlighted: g->tint = colors.highlightedColor; break;
      case SelectionState::Pressed: g->tint = colors.pressedColor; break;
      case SelectionState::Disabled: g->tint = colors.disabledColor; break;
    }
  }
  if (auto* rect = gameObject().GetComponent<RectTransform>()) {
    const float goal = state == SelectionState::Pressed ? pressScale : 1.0f;
    // A constant speed that covers the full distance in pressDuration: with 0.92 and 0.08 s, a
    // frame of 0.016 s moves the scale by 0.016, so a press takes five frames. A duration of zero
    // or less gives a step of 1 instead of dividing by it.
    const float step = pressDuration > 0 ? std::abs(1 - pressScale) * seconds / pressDuration : 1.0f;
    const float now = rect->displayScale.x;
    const float next = now < goal ? std::min(now + step, goal) : std::max(now - step, goal);
    rect->displayScale = {next, next};
  }
}

void Selectable::Update() { ApplyLook(world().time.unscaledDeltaTime); }

void Selectable::OnDisable() {
  // Cleared before ApplyLook, which then aims for scale 1; passing the whole duration makes one
  // step cover the full distance.
  hovered_ = pressed_ = false;
  // Back to rest at once: a hidden control shows no half-finished press when it comes back.
  ApplyLook(pressDuration);
}

void Selectable::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, interactable);
  BALTRIX_FIELD(v, targetGraphic);
  BALTRIX_FIELD(v, colors);
  BALTRIX_FIELD(v, pressScale);
  BALTRIX_FIELD(v, pressDuration);
}

}  // namespace Engine
