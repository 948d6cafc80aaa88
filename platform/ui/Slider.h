#pragma once
// A value from 0 to 1 set by dragging along the control (the pointer's x across its rect) or by
// the arrows while it has the focus (`step` a press). The fill rect is stretched to the value
// and the handle stands at it; every change runs onValueChanged with the new value.
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Engine {

class Slider : public Selectable {
  BALTRIX_COMPONENT(Slider)

 public:
  float value = 1;
  float step = 0.1f;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UIEvent<float> onValueChanged;

  void SetValue(float v);
  void SetValueWithoutNotify(float v);

  void OnPointerDownAt(Vector2 screenPoint) override;
  void OnDragAt(Vector2 screenPoint) override;
  bool OnMoveStep(int dx) override;
  void Start() override;
  void Fields(FieldVisitor& v) override;

 private:
  void ShowValue();
};

}  // namespace Engine
