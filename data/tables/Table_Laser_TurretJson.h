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
    Engine::Field(v, "INDEX", INDEX);
    Engine::Field(v, "TURRET_INDEX", TURRET_INDEX);
    Engine::Field(v, "NAME", NAME);
    Engine::Field(v, "ROTATION_TIME", ROTATION_TIME);
    Engine::Field(v, "GOLD", GOLD);
  }
};

}  // namespace Baltrix
