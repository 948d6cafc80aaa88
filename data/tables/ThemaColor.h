#pragma once
// The colour theme of a chapter: stage records carry it in THEMA; it also picks the moving-wall
// template and the title preview map (themes stand SAMPLE_MAP_INTERVAL apart along x).
#include "platform/core/FieldVisitor.h"

#include <cstdint>

namespace Baltrix {

enum class ThemaColor : std::int32_t { BLUE = 0, GREEN = 1, YELLOW = 2, RED = 3 };
BALTRIX_ENUM(ThemaColor, {0, "BLUE"}, {1, "GREEN"}, {2, "YELLOW"}, {3, "RED"})

inline constexpr int ThemaColorCount = 4;

}  // namespace Baltrix
