#pragma once
// A kill volume on an obstacle (a laser beam, a bomb's blast): the ball entering it takes a hit;
// in bomb mode it also destroys the turrets and breaks the breakable walls it touches.
#include "foundation/singleton/BaseBehaviour.h"

namespace Baltrix {

class PlayerDeadEventer : public BaseBehaviour {
  BALTRIX_COMPONENT_NS(Baltrix, PlayerDeadEventer)

 public:
  bool IsBombMode = false;

  void OnTriggerEnter(Engine::Collider& other) override;
  void Fields(Engine::FieldVisitor& v) override;
};

}  // namespace Baltrix
