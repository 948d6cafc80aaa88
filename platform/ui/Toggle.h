#pragma once
// An on/off switch: a click flips isOn; every change runs onValueChanged with the new state
// (persistent calls without an argument of their own get it). The check-mark graphic is drawn
// only while on.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Engine {

class Toggle : public Selectable {
  BALTRIX_COMPONENT(Toggle)

 public:
  bool isOn = true;
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick() override;
  void Start() override;
  void Fields(FieldVisitor& v) override;

 private:
  void ShowMark();
};

}  // namespace Engine
