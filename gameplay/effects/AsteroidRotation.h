#pragma once
// Turns its object slowly about its own vertical axis: 1.8 degrees per second of game time.
#include "foundation/singleton/BaseBehaviour.h"

namespace Baltrix {

class AsteroidRotation : public BaseBehaviour {
  BALTRIX_COMPONENT_NS(Baltrix, AsteroidRotation)

 public:
  // The frame time of the last step.
  float time = 0;

  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;
};

}  // namespace Baltrix
