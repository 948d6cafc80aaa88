#pragma once
// The game's gold format, "{0:#,###}": digits grouped by three with ",", a minus sign kept in
// front, and "0" for zero (which that format would leave empty).
#include <cstdint>
#include <string>

namespace Baltrix {

std::string CommaText(std::int32_t data);

}  // namespace Baltrix
