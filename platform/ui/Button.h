#pragma once
// A push button: a click while interactable runs onClick (persistent calls, then listeners).
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Engine {

class Button : public Selectable {
  BALTRIX_COMPONENT(Button)

 public:
  UIEvent<> onClick;

  void OnPointerClick() override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace Engine
