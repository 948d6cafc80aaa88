/*
 * Converts between text and numbers with from_chars and to_chars, which ignore the locale. Both
 * parsers accept the whole text or return nullopt, so trailing characters never give a partial
 * number. ParseInt32 trims its input; ParseNumber does not, so its callers trim first.
 */
#include "foundation/json/NumberText.h"

#include "foundation/json/StringExtention.h"

#include <charconv>
#include <cmath>

namespace NorrikLab::NumberText {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  // Checked by hand, then handed to from_chars without the '+' and the group separators, which
  // from_chars does not take; from_chars alone would also take "inf", "nan" and hexadecimal.
  std::string plain;
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  bool digits = false;
  if (i < n && IsDigit(text[i])) {
    digits = true;
    // Commas are dropped wherever they follow the first digit, and group sizes are not checked:
    // "1,234" and "12,34" both give 1234.
    for (; i < n && (IsDigit(text[i]) || text[i] == ','); ++i)
      if (text[i] != ',') plain += text[i];
  }
  if (i < n && text[i] == '.') {
    plain += '.';
    for (++i; i < n && IsDigit(text[i]); ++i) {
      plain += text[i];
      digits = true;
    }
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
  if (!digits) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    // An exponent mark needs at least one digit after it, so "1e" and "1e+" are rejected.
    if (i == n || !IsDigit(text[i])) return std::nullopt;
    for (; i < n && IsDigit(text[i]); ++i) plain += text[i];
  }
  if (i != n) return std::nullopt;
  double value = 0;
  const char* end = plain.data() + plain.size();
  auto [ptr, ec] = std::from_chars(plain.data(), end, value);
  // "1e999" has a valid form but is out of range for a double, so it ends here.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  text = StringExtention::Trim(text);
  // from_chars takes a leading '-' but not a '+'.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string FormatNumber(double value) {
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

double FloatToDouble(float value) {
  // NaN and infinities skip the trip through text and are only widened.
  if (!std::isfinite(value)) return value;
  char buffer[64];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  double out = value;
  if (ec == std::errc()) std::from_chars(buffer, ptr, out);
  return out;
}

}  // namespace NorrikLab::NumberText
