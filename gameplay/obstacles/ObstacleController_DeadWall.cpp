/*
 * Only registers the component; the wall's behaviour is in its header.
 */
#include "gameplay/obstacles/ObstacleController_DeadWall.h"

#include "platform/core/ComponentRegistry.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(ObstacleController_DeadWall)

}  // namespace Baltrix
