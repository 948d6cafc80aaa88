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
    BALTRIX_FIELD(v, INDEX);
    BALTRIX_FIELD(v, TIMER_TURRET_INDEX);
    BALTRIX_FIELD(v, NAME);
    BALTRIX_FIELD(v, ATTACK_PATTERN);
    BALTRIX_FIELD(v, DELAY_TIME);
    BALTRIX_FIELD(v, ROTATION_TIME);
    BALTRIX_FIELD(v, IS_TARGETTING);
    BALTRIX_FIELD(v, GOLD);
  }
};

}  // namespace Baltrix
