#include "ui/TextFormat.h"

namespace Baltrix {

std::string FillText(std::string format, std::initializer_list<std::string> values) {
  std::size_t n = 0;
  for (const std::string& value : values) {
    const std::string mark = "{" + std::to_string(n++) + "}";
    // Searching on after each value put in, so a value holding a mark is left as it is.
    for (std::size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + value.size())) format.replace(at, mark.size(), value);
  }
  return format;
}

}  // namespace Baltrix
