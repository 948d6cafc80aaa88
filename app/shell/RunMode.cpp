#include "app/shell/RunMode.h"

#include <cstdlib>

namespace Baltrix::App {

RunMode ChooseRunMode(Mode requested, bool displayReachable) {
  switch (requested) {
    case Mode::Headless:
      return {true, "running headless"};
    case Mode::Offscreen:
      return {true, "offscreen rendering is not in this build yet: running headless"};
    case Mode::Windowed:
      break;
  }
  if (!displayReachable) return {true, "no display reachable (DISPLAY and WAYLAND_DISPLAY are unset): running headless"};
  return {true, "no window backend in this build yet: running headless"};
}

bool DisplayReachable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

}  // namespace Baltrix::App
