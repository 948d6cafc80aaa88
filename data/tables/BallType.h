#pragma once
// The ability of a shop ball, stored in Table_Ball::BALLTYPE; VALUE parameterises it (pick-up
// radius factor, shield seconds, explosion scale).
#include "platform/core/FieldVisitor.h"

#include <cstdint>

namespace Baltrix {

enum class BallType : std::int32_t {
  DEFAULT = 0,
  GOLD = 1,
  SHIELD_COUNT = 2,
  SHIELD_TIME = 3,
  EXPLOSION = 4,
  THROUGH = 5,
};
BALTRIX_ENUM(BallType, {0, "DEFAULT"}, {1, "GOLD"}, {2, "SHIELD_COUNT"}, {3, "SHIELD_TIME"}, {4, "EXPLOSION"},
             {5, "THROUGH"})

}  // namespace Baltrix
