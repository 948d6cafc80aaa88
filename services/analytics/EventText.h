#pragma once
// Numbers as the analytics services receive them: floats in their shortest round-trip form
// ("0.99", "1"), level names zero-padded to three digits ("Level_007", "Level_1234").
#include <cstdint>
#include <string>

namespace NorrikLab {

std::string FloatText(float value);
std::string LevelName(std::int32_t level);

}  // namespace NorrikLab
