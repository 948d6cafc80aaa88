#pragma once
// Which way the game runs, given what was asked and whether a display can be reached. This
// build has no window backend yet, so every run is headless; `note` is the one line that tells
// the player why when that is not what was asked.
#include "app/shell/Options.h"

#include <string>

namespace Baltrix::App {

struct RunMode {
  bool headless = true;
  std::string note;
};

RunMode ChooseRunMode(Mode requested, bool displayReachable);
// DISPLAY or WAYLAND_DISPLAY is set.
bool DisplayReachable();

}  // namespace Baltrix::App
