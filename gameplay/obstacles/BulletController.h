#pragma once
// A turret's bullet, handed out and taken back by the bullet pool. Its flight and its hits come
// with the turrets.
#include "foundation/singleton/BaseBehaviour.h"

namespace Baltrix {

class BulletController : public BaseBehaviour {
  BALTRIX_COMPONENT_NS(Baltrix, BulletController)
};

}  // namespace Baltrix
