#pragma once
// ASCII letter-case comparison for names and codes (enumeration names, currency codes).
#include <algorithm>
#include <cctype>
#include <string_view>

inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
