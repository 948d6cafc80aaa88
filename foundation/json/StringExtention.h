#pragma once
// String helpers of the sheet import: JSON string escaping, and cells that may be empty ("N/A")
// or hold a list ("1|2|3"). A list piece that is not a number throws std::invalid_argument.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NorrikLab {

class StringExtention {
 public:
  // Only the double quote, the backslash and the slash get a backslash; nothing else is escaped.
  static std::string EscapeStringValue(std::string_view value);
  // Without the white space (spaces, tabs, line breaks) at both ends.
  static std::string_view Trim(std::string_view text);

  static std::optional<std::string> GetString(std::string_view cell);
  static std::optional<std::vector<std::int32_t>> GetArrayInt(std::string_view cell);
  static std::optional<std::vector<float>> GetArrayFloat(std::string_view cell);
  static std::optional<std::vector<std::string>> GetArrayString(std::string_view cell);
};

}  // namespace NorrikLab
