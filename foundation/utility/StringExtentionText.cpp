// The text checks and emoji filters of StringExtention.
#include "foundation/json/StringExtention.h"

#include "foundation/utility/Utf8.h"

#include <regex>

namespace NorrikLab {

namespace {

// Both ends are included; a single character has first equal to last.
struct Range {
  char32_t first, last;
};

// Symbol characters (maths, currency, modifier and other symbols) within 16 bits.
constexpr Range kSymbols[] = {
    {U'$', U'$'},       {U'+', U'+'},       {U'<', U'>'},       {U'^', U'^'},       {U'`', U'`'},
    {U'|', U'|'},       {U'~', U'~'},       {0xA2, 0xA6},       {0xA8, 0xA9},       {0xAC, 0xAC},
    {0xAE, 0xB1},       {0xB4, 0xB4},       {0xB8, 0xB8},       {0xD7, 0xD7},       {0xF7, 0xF7},
    {0x2C2, 0x2C5},     {0x2D2, 0x2DF},     {0x2044, 0x2044},   {0x20A0, 0x20CF},   {0x2100, 0x2101},
    {0x2103, 0x2106},   {0x2108, 0x2109},   {0x2114, 0x2114},   {0x2116, 0x2118},   {0x211E, 0x2123},
    {0x2125, 0x2125},   {0x2127, 0x2127},   {0x2129, 0x2129},   {0x212E, 0x212E},   {0x2190, 0x2307},
    {0x230C, 0x2328},   {0x232B, 0x23FF},   {0x2400, 0x244A},   {0x249C, 0x24E9},   {0x2500, 0x2767},
    {0x2794, 0x27C4},   {0x27C7, 0x27E5},   {0x27F0, 0x2982},   {0x2999, 0x29D7},   {0x29DC, 0x29FB},
    {0x29FE, 0x2B73},   {0x2B76, 0x2BFF},   {0x2E80, 0x2FFB},   {0x3004, 0x3004},   {0x3012, 0x3013},
    {0x3020, 0x3020},   {0x3036, 0x3037},   {0x303E, 0x303F},   {0x309B, 0x309C},   {0x3190, 0x3191},
    {0x3196, 0x319F},   {0x31C0, 0x31E3},   {0x3200, 0x321E},   {0x322A, 0x3247},   {0x3250, 0x3250},
    {0x3260, 0x327F},   {0x328A, 0x32B0},   {0x32C0, 0x33FF},   {0x4DC0, 0x4DFF},   {0xA490, 0xA4C6},
    {0xFB29, 0xFB29},   {0xFE62, 0xFE66},   {0xFE69, 0xFE69},   {0xFF04, 0xFF04},   {0xFF0B, 0xFF0B},
    {0xFF1C, 0xFF1E},   {0xFF3E, 0xFF3E},   {0xFF40, 0xFF40},   {0xFF5C, 0xFF5C},   {0xFF5E, 0xFF5E},
    {0xFFE0, 0xFFEE},   {0xFFFC, 0xFFFD},
};

// Characters that only shape emoji, and emoji within 16 bits that are not symbols.
constexpr Range kEmojiParts[] = {
    {0x200D, 0x200D}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x20E3, 0x20E3}, {0x2139, 0x2139},
    {0x3030, 0x3030}, {0x303D, 0x303D}, {0xFE0E, 0xFE0F},
};

// Taking the array by reference keeps its length, so tables of different sizes share this one
// linear scan.
template <std::size_t N>
bool In(const Range (&ranges)[N], char32_t c) {
  for (const Range& r : ranges)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

// Decodes, asks drop about each character and encodes the ones kept. Malformed bytes do not reach
// drop and are missing from the result even when drop refuses nothing.
template <class Drop>
std::string Filter(std::string_view source, Drop drop) {
  std::string out;
  Utf8::ForEach(source, [&](char32_t c) {
    if (!drop(c)) Utf8::Append(out, c);
  });
  return out;
}

}  // namespace

// One match anywhere in the text is enough. The pattern is compiled once, on the first call, and
// works on single bytes, so a non-ASCII character is seen as several units.
bool StringExtention::CheckingSpecialText(std::string_view value) {
  static const std::regex pattern{std::string(specialChars)};
  return std::regex_search(value.begin(), value.end(), pattern);
}

// The whole text has to match, not just a part of it; a missing value gives false.
bool StringExtention::IsEmailFormat(const std::optional<std::string>& value) {
  static const std::regex pattern{std::string(emailPattern)};
  return value && std::regex_match(*value, pattern);
}

// A true flag keeps its group, so with both set only malformed bytes are lost. Characters above
// 0xFFFF are those that take a surrogate pair in UTF-16. For a, + and U+1F600, keeping only
// symbols leaves a+, while keeping only surrogates leaves a and U+1F600.
std::string StringExtention::FilterEmojiNSymbol(std::string_view source, bool useSurrogate, bool useSymbol) {
  return Filter(source, [&](char32_t c) { return (!useSurrogate && c > 0xFFFF) || (!useSymbol && In(kSymbols, c)); });
}

// Ordinary symbols go along with the emoji, so 1+1 becomes 11. A keycap written as 1, U+FE0F,
// U+20E3 leaves the plain digit 1, since the two shaping characters are in kEmojiParts.
std::string StringExtention::DeleteEmoji(std::string_view value) {
  return Filter(value, [](char32_t c) { return c > 0xFFFF || In(kSymbols, c) || In(kEmojiParts, c); });
}

}  // namespace NorrikLab
