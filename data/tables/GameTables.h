#pragma once
// The six game tables. Each has its source row (Table_XJson, the sheet's columns), the element
// the game reads (the same fields, keyed by INDEX), the asset of authored rows and the ID-keyed
// manager (one per process, created on first access on an object named "Baltrix.Table_XManager").
#include "data/tables/TableElement.h"
#include "data/tables/Table_BallJson.h"
#include "data/tables/Table_ConfigJson.h"
#include "data/tables/Table_Laser_TurretJson.h"
#include "data/tables/Table_StageJson.h"
#include "data/tables/Table_Timer_TurretJson.h"
#include "data/tables/Table_TrackJson.h"
#include "foundation/table/AbstractDataManager.h"
#include "foundation/table/DataAsset.h"

#define BALTRIX_GAME_TABLE(Table)                                                                          \
  struct Table : TableElement<Table##Json> {};                                                             \
  class Table##Asset : public NorrikLab::DataAsset<Table##Json> {};                                        \
  class Table##Manager : public NorrikLab::AbstractDataManager<Table##Manager, Table##Json, Table, std::int32_t> { \
    BALTRIX_COMPONENT_NS(Baltrix, Table##Manager)                                                          \
  };

namespace Baltrix {

BALTRIX_GAME_TABLE(Table_Ball)
BALTRIX_GAME_TABLE(Table_Config)
BALTRIX_GAME_TABLE(Table_Laser_Turret)
BALTRIX_GAME_TABLE(Table_Stage)
BALTRIX_GAME_TABLE(Table_Timer_Turret)
BALTRIX_GAME_TABLE(Table_Track)

}  // namespace Baltrix

#undef BALTRIX_GAME_TABLE
