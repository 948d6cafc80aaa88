/*
 * Keeps a value between 0 and 1 in step with the anchors of its fill and handle. Pointer and arrow
 * input both end in SetValue, which clamps, moves the visuals and then notifies. Start shows the
 * loaded value without notifying.
 */
#include "platform/ui/Slider.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BALTRIX_REGISTER_COMPONENT(Slider)

void Slider::ShowValue() {
  if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = value;
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = value;
}

void Slider::SetValueWithoutNotify(float v) {
  // NaN is caught first because clamp would let it through.
  value = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
  ShowValue();
}

void Slider::SetValue(float v) {
  const float before = value;
  SetValueWithoutNotify(v);
  // Compared after clamping, so dragging further past an end raises no more events.
  if (value != before) onValueChanged.Invoke(world(), value);
}

void Slider::OnPointerDownAt(Vector2 screenPoint) { OnDragAt(screenPoint); }

void Slider::OnDragAt(Vector2 screenPoint) {
  const RectTransform* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) return;
  const Placement place = rect->Place();
  const Vector2 local = Apply(glm::inverse(place.toScreen), screenPoint);
  if (place.rect.width <= 0) return;
  // The pointer is already in the rect's own space: with x = -100 and width 200, a local x of 50
  // gives 0.75.
  SetValue((local.x - place.rect.x) / place.rect.width);
}

bool Slider::OnMoveStep(int dx) {
  if (dx == 0) return false;
  // Steps land on whole multiples of the step, so ten presses go from 0 to 1 exactly.
  const float steps = std::round(value / step) + static_cast<float>(dx > 0 ? 1 : -1);
  // A value of 0.34 with step 0.1 rounds to 3 steps, so a press to the right gives 0.4.
  SetValue(steps * step);
  // Taken even when the value is already at its end, so the focus stays on the slider.
  return true;
}

void Slider::Start() { ShowValue(); }

void Slider::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  Field(v, "value", value);
  Field(v, "step", step);
  Field(v, "fillRect", fillRect);
  Field(v, "handleRect", handleRect);
  Field(v, "onValueChanged", onValueChanged);
}

}  // namespace Engine
