/*
 * Trims and escapes text, and reads a sheet cell as an optional string or list. The list getters
 * share ListOf, which splits the cell at '|' and converts piece by piece; a piece that fails to
 * convert throws, so no partial list is returned. The views from Trim and Pieces point into the
 * caller's text and must not outlive it.
 */
#include "foundation/json/StringExtention.h"

#include "foundation/json/NumberText.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace NorrikLab {

namespace {

constexpr std::string_view kNoValue = "N/A";

// Empty pieces are kept, so there is at least one: "1||3" gives three and an empty cell gives one.
// An empty cell is therefore a list of one empty string to GetArrayString, and an error to the
// number getters.
std::vector<std::string_view> Pieces(std::string_view cell) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0;;) {
    const std::size_t bar = cell.find('|', start);
    out.push_back(cell.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return out;
    start = bar + 1;
  }
}

template <class V, class Convert>
std::optional<std::vector<V>> ListOf(std::string_view cell, Convert convert) {
  // The match is exact: "n/a" or " N/A" is treated as a list.
  if (cell == kNoValue) return std::nullopt;
  std::vector<V> out;
  for (std::string_view piece : Pieces(cell)) out.push_back(convert(piece));
  return out;
}

[[noreturn]] void NotANumber(std::string_view piece, const char* kind) {
  throw std::invalid_argument("'" + std::string(piece) + "' is not " + kind);
}

}  // namespace

std::string_view StringExtention::Trim(std::string_view text) {
  constexpr std::string_view space = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(space);
  // Text of white space only ends here, so the search from the end below always finds a character.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string StringExtention::EscapeStringValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    // a/b becomes a\/b, which a JSON parser reads back as a/b.
    if (c == '"' || c == '\\' || c == '/') out += '\\';
    out += c;
  }
  return out;
}

std::optional<std::string> StringExtention::GetString(std::string_view cell) {
  if (cell == kNoValue) return std::nullopt;
  return std::string(cell);
}

std::optional<std::vector<std::int32_t>> StringExtention::GetArrayInt(std::string_view cell) {
  return ListOf<std::int32_t>(cell, [](std::string_view piece) {
    auto value = NumberText::ParseInt32(piece);
    if (!value) NotANumber(piece, "a 32-bit integer");
    return *value;
  });
}

std::optional<std::vector<float>> StringExtention::GetArrayFloat(std::string_view cell) {
  return ListOf<float>(cell, [](std::string_view piece) {
    auto value = NumberText::ParseNumber(Trim(piece));
    // The range is checked before the cast, because converting a double beyond float's range is
    // undefined; 1e39 throws here.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) NotANumber(piece, "a number");
    return static_cast<float>(*value);
  });
}

std::optional<std::vector<std::string>> StringExtention::GetArrayString(std::string_view cell) {
  return ListOf<std::string>(cell, [](std::string_view piece) { return std::string(piece); });
}

}  // namespace NorrikLab
