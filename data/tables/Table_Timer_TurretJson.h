#pragma once
// A row of the bullet (timer) turret table as authored. ATTACK_PATTERN numbers a pattern from 1.
#include "platform/core/Fields.h"

#include <cstdint>
#include <string>

namespace Baltrix {

struct Table_Timer_TurretJson {
  std::int32_t INDEX = 0;
  std::int32_t TIMER_TURRET_INDEX = 0;
  std::string NAME;
  std::int32_t ATTACK_PATTERN = 0;
  float DELAY_TIME = 0;
  float ROTATION_TIME = 0;
  bool IS_TARGETTING = false;
  float GOLD = 0;

  void Fields(Engine::FieldVisitor& v) {
    Engine::Field(v, "INDEX", INDEX);
    Engine::Field(v, "TIMER_TURRET_INDEX", TIMER_TURRET_INDEX);
    Engine::Field(v, "NAME", NAME);
    Engine::Field(v, "ATTACK_PATTERN", ATTACK_PATTERN);
    Engine::Field(v, "DELAY_TIME", DELAY_TIME);
    Engine::Field(v, "ROTATION_TIME", ROTATION_TIME);
    Engine::Field(v, "IS_TARGETTING", IS_TARGETTING);
    Engine::Field(v, "GOLD", GOLD);
  }
};

}  // namespace Baltrix
