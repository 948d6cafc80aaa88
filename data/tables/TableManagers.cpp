// The six table managers can be named in scene files like any component.
#include "data/tables/GameTables.h"
#include "platform/core/ComponentRegistry.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(Table_BallManager)
BALTRIX_REGISTER_COMPONENT(Table_ConfigManager)
BALTRIX_REGISTER_COMPONENT(Table_Laser_TurretManager)
BALTRIX_REGISTER_COMPONENT(Table_StageManager)
BALTRIX_REGISTER_COMPONENT(Table_Timer_TurretManager)
BALTRIX_REGISTER_COMPONENT(Table_TrackManager)

}  // namespace Baltrix
