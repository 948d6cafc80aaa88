/*
 * Holds an on/off state and shows or hides the mark graphic to match. SetIsOn updates the state
 * and the mark before it notifies, so handlers see both current; Start only syncs the mark.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(Toggle)

void Toggle::ShowMark() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  ShowMark();
}

void Toggle::SetIsOn(bool on) {
  // Setting the same state again raises no event.
  if (on == isOn) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(world(), isOn);
}

void Toggle::OnPointerClick() {
  if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::Start() { ShowMark(); }

void Toggle::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  BALTRIX_FIELD(v, isOn);
  BALTRIX_FIELD(v, graphic);
  BALTRIX_FIELD(v, onValueChanged);
}

}  // namespace Engine
