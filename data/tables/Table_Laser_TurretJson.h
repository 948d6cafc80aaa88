#pragma once
// A row of the laser turret table as authored. Layouts name a laser by its row position plus one.
#include "platform/core/Fields.h"

#include <cstdint>
#include <string>

namespace Baltrix {

struct Table_Laser_TurretJson {
  std::int32_t INDEX = 0;
  std::int32_t TURRET_INDEX = 0;
  std::string NAME;
  float ROTATION_TIME = 0;
  float GOLD = 0;

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, INDEX);
    BALTRIX_FIELD(v, TURRET_INDEX);
    BALTRIX_FIELD(v, NAME);
    BALTRIX_FIELD(v, ROTATION_TIME);
    BALTRIX_FIELD(v, GOLD);
  }
};

}  // namespace Baltrix
