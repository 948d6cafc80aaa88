#pragma once
// One volley of a timer turret: each set fires one bullet Delay_Time seconds after the volley
// starts, turned Angle degrees from the muzzle's heading. Index is the pattern's number from 1.
#include "platform/core/Fields.h"

#include <cstdint>
#include <vector>

namespace Baltrix {

struct AttackPatternSet {
  float Delay_Time = 0;
  float Angle = 0;

  AttackPatternSet() = default;
  AttackPatternSet(float delay, float angle) : Delay_Time(delay), Angle(angle) {}

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, Delay_Time);
    BALTRIX_FIELD(v, Angle);
  }
  bool operator==(const AttackPatternSet&) const = default;
};

struct AttackPattern {
  std::int32_t Index = 0;
  std::vector<AttackPatternSet> PatternList;

  AttackPattern() = default;
  AttackPattern(std::int32_t index, std::vector<AttackPatternSet> data) : Index(index), PatternList(std::move(data)) {}

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, Index);
    BALTRIX_FIELD(v, PatternList);
  }
  bool operator==(const AttackPattern&) const = default;
};

}  // namespace Baltrix
