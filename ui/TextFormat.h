#pragma once
// Fills "{0}", "{1}"... of an interface text (kept in the scene data) with the given values.
#include <initializer_list>
#include <string>

namespace Baltrix {

std::string FillText(std::string format, std::initializer_list<std::string> values);

}  // namespace Baltrix
