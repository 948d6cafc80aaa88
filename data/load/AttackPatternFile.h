#pragma once
// The attack pattern asset (assets/attack_patterns.json): {"version": 1, "AttackPatternList":
// [{"Index": 1, "PatternList": [{"Delay_Time": 0, "Angle": 0}, ...]}, ...]}. Besides the strict
// JSON form, pattern n must carry Index n, and delays must not be negative.
#include "data/patterns/Data_AttackPattern.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Baltrix {

inline constexpr int AttackPatternVersion = 1;

Data_AttackPattern ReadAttackPatterns(std::string_view text, const std::string& file);
Data_AttackPattern LoadAttackPatterns(const std::filesystem::path& file);
std::string WriteAttackPatterns(const Data_AttackPattern& patterns);

}  // namespace Baltrix
