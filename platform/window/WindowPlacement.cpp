/*
 * Reads and writes the window's size and fullscreen state as pairs of a name and a number, and
 * lays the result over the window settings.
 */
#include "platform/window/WindowPlacement.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace Engine {

WindowPlacement WindowPlacement::Load(const std::filesystem::path& file) {
  WindowPlacement p;
  std::ifstream in(file);
  std::string key;
  long value = 0;
  // Filled apart from p, which keeps the defaults for a bad file.
  WindowPlacement read = p;
  while (in >> key >> value) {
    // A width of 50 becomes 120 and 20000 becomes 16384; unknown names are skipped.
    if (key == "width") read.width = static_cast<int>(std::clamp<long>(value, MinSize, MaxSize));
    else if (key == "height") read.height = static_cast<int>(std::clamp<long>(value, MinSize, MaxSize));
    else if (key == "fullscreen") read.fullscreen = value != 0;
  }
  // A line that is not "name number" makes the whole file suspect: keep the defaults.
  return in.eof() ? read : p;
}

bool WindowPlacement::Save(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::trunc);
  out << "width " << width << "\nheight " << height << "\nfullscreen " << (fullscreen ? 1 : 0) << "\n";
  return static_cast<bool>(out.flush());
}

void WindowPlacement::ApplyTo(WindowSettings& settings) const {
  settings.width = width;
  settings.height = height;
  // Either side can turn fullscreen on: a saved 0 does not cancel what settings already ask for.
  settings.fullscreen = settings.fullscreen || fullscreen;
}

}  // namespace Engine
