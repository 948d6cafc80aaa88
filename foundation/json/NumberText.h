#pragma once
// Numbers as table cells and JSON write them, in the "C" locale whatever the machine's locale:
// a decimal point, ',' as a group separator in the integer part, an optional exponent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NorrikLab::NumberText {

// A cell read as a floating-point number: sign, digits (with group separators), decimal point,
// exponent. Not-a-number, infinities and values out of range are not numbers here.
std::optional<double> ParseNumber(std::string_view text);
// A 32-bit integer: surrounding white space, an optional sign, digits only.
std::optional<std::int32_t> ParseInt32(std::string_view text);
// The shortest text that reads back to the same double ("1", "2.5", "1e+21").
std::string FormatNumber(double value);
// The double whose shortest text is the float's shortest text (0.1f becomes 0.1, not 0.100000001).
double FloatToDouble(float value);

}  // namespace NorrikLab::NumberText
