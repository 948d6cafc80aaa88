#pragma once
// All turret attack patterns: pattern number n is at position n - 1. Turrets take their pattern
// by reference and sort its sets by delay in place when they start.
#include "data/patterns/AttackPattern.h"

#include <cstdint>
#include <vector>

namespace Baltrix {

class Data_AttackPattern {
 public:
  std::vector<AttackPattern> AttackPatternList;

  // Stores pattern number `index`: one after the last appends, an existing number gets new sets;
  // any other number logs "잘 못 된 접근입니다." and changes nothing.
  void OnInputData(std::int32_t index, std::vector<AttackPatternSet> data);

  void Fields(Engine::FieldVisitor& v) { BALTRIX_FIELD(v, AttackPatternList); }
};

}  // namespace Baltrix
