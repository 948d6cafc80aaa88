#include "ui/CommaText.h"

#include <cstdlib>

namespace Baltrix {

std::string CommaText(std::int32_t data) {
  if (data == 0) return "0";
  // Widened first: the lowest 32-bit value has no positive counterpart.
  const long long value = data;
  const std::string digits = std::to_string(std::llabs(value));
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace Baltrix
