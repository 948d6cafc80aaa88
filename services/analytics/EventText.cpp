/*
 * Formats numbers on fixed stack buffers, with room for the longest float or 32-bit level.
 */
#include "services/analytics/EventText.h"

#include <charconv>
#include <cstdio>

namespace NorrikLab {

std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end pointer bounds the text.
  return std::string(buffer, result.ptr);
}

std::string LevelName(std::int32_t level) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "Level_%03d", static_cast<int>(level));
  return buffer;
}

}  // namespace NorrikLab
