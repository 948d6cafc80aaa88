#pragma once
// The settings panel's reduced-motion switch: binds the toggle on its object to the stored
// CameraShake::ReduceMotionKey (on = no camera shake), saved at every change.
#include "platform/core/Component.h"

namespace Baltrix {

class ReduceMotionToggle : public Engine::Component {
  BALTRIX_COMPONENT_NS(Baltrix, ReduceMotionToggle)

 public:
  void Start() override;
};

}  // namespace Baltrix
