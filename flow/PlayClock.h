#pragma once
// Counts the time the player spends in rounds (real time while a round runs and is not paused)
// into the campaign's total, whole seconds at a time.
#include "platform/core/Component.h"

namespace Baltrix {

class PlayClock : public Engine::Component {
  BALTRIX_COMPONENT_NS(Baltrix, PlayClock)

 public:
  void Update() override;

 private:
  double pending_ = 0;
};

}  // namespace Baltrix
