#pragma once
// One sector of the roulette wheel: its angles, its reward multiplier and its colour. The default
// sector, answered when a wheel has none, pays a multiplier of 1.
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

#include <cstdint>

struct RouletteSplitInfo {
  std::int32_t SplitIndex = 0;
  float AngleStart = 0;
  float AngleEnd = 0;
  std::int32_t MultipleValue = 1;
  Engine::Color SplitColor{0, 0, 0, 0};

  bool operator==(const RouletteSplitInfo&) const = default;

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, SplitIndex);
    BALTRIX_FIELD(v, AngleStart);
    BALTRIX_FIELD(v, AngleEnd);
    BALTRIX_FIELD(v, MultipleValue);
    BALTRIX_FIELD(v, SplitColor);
  }
};
