#pragma once
// String helpers of the sheet import: JSON string escaping, and cells that may be empty ("N/A")
// or hold a list ("1|2|3"). A list piece that is not a number throws std::invalid_argument.
// The text checks and filters (special characters, e-mail form, emoji) are in foundation/utility.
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

  static constexpr std::string_view specialChars = R"([~!@#$%^&*()_+|<>?:{}\-=\[\];',./\\"`])";
  static constexpr std::string_view emailPattern = R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,}$)";
  // Whether the value holds one of the characters of `specialChars`.
  static bool CheckingSpecialText(std::string_view value);
  // Whether the value matches `emailPattern`; false for a missing value.
  static bool IsEmailFormat(const std::optional<std::string>& value);
  // UTF-8 text without the characters beyond the 16-bit range (those UTF-16 writes as surrogate
  // pairs: most emoji) unless `useSurrogate`, and without symbol characters (maths, currency,
  // modifier and other symbols) unless `useSymbol`. Malformed bytes are dropped.
  static std::string FilterEmojiNSymbol(std::string_view source, bool useSurrogate, bool useSymbol);
  // What FilterEmojiNSymbol removes with neither kept, and the characters that only shape emoji
  // (variation selectors, the zero-width joiner, the keycap) or are emoji within 16 bits.
  static std::string DeleteEmoji(std::string_view value);
};

}  // namespace NorrikLab
