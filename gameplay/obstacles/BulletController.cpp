#include "gameplay/obstacles/BulletController.h"

#include "platform/core/ComponentRegistry.h"

namespace Baltrix {
BALTRIX_REGISTER_COMPONENT(BulletController)
}  // namespace Baltrix
