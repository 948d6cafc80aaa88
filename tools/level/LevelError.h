#pragma once
// A stage source that cannot be compiled. The message reads "file:line:column: what is wrong", as
// compilers print it, so an editor can jump to the place.
#include <stdexcept>
#include <string>

namespace Baltrix::Levels {

class LevelError : public std::runtime_error {
 public:
  LevelError(const std::string& file, int line, int column, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what) {}
};

}  // namespace Baltrix::Levels
