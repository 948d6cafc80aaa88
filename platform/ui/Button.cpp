/*
 * Turns a click into onClick.Invoke with the button's world, provided IsInteractable holds when
 * the click arrives.
 */
#include "platform/ui/Button.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(Button)

void Button::OnPointerClick() {
  if (IsInteractable()) onClick.Invoke(world());
}

void Button::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  BALTRIX_FIELD(v, onClick);
}

}  // namespace Engine
