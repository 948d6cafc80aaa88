#pragma once
// How the console reads a script line: spaces and tabs separate words, and a line that is blank
// or starts with '#' after trimming is no command. Shared with the tools that write scripts.
#include <string_view>

namespace Baltrix::App {

inline constexpr std::string_view kLineSpace = " \t";

inline std::string_view TrimLine(std::string_view s) {
  const auto first = s.find_first_not_of(kLineSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kLineSpace) - first + 1);
}

// `line` already trimmed.
inline bool IsCommandLine(std::string_view line) { return !line.empty() && line.front() != '#'; }

}  // namespace Baltrix::App
