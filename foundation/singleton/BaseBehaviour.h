#pragma once
// A scene component that, when destroyed, lets go of everything its field list names (see
// FieldCleaner): containers emptied in place, references and other non-primitive fields reset,
// numbers and flags kept. Subclasses that override OnDestroy run this last.
#include "platform/core/Component.h"

class BaseBehaviour : public Engine::Component {
 public:
  void OnDestroy() override;
};
