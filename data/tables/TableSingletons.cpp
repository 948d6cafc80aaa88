/*
 * Clears the singleton slots of TableManager and the table managers, one call each; a newly added
 * table needs its own call here.
 */
#include "data/tables/TableSingletons.h"

#include "data/tables/TableManager.h"

namespace Baltrix {

void ResetTableSingletons() {
  TableManager::ResetForTests();
  Table_BallManager::ResetForTests();
  Table_ConfigManager::ResetForTests();
  Table_Laser_TurretManager::ResetForTests();
  Table_StageManager::ResetForTests();
  Table_Timer_TurretManager::ResetForTests();
  Table_TrackManager::ResetForTests();
}

}  // namespace Baltrix
