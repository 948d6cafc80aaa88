#pragma once
// Which way the game runs, given what was asked and whether a display can be reached: a window
// by default, headless when no display is reachable; `note` is the one line that says which and,
// when that is not what was asked, why.
#include "app/shell/Options.h"

#include <string>

namespace Baltrix::App {

struct RunMode {
  bool headless = true;
  bool offscreen = false;
  std::string note;
};

RunMode ChooseRunMode(Mode requested, bool displayReachable);
// Whether a start-up error is also shown in a message box: only for a window the player asked
// for on a reachable display, never for a script (a box would hold it until someone clicks).
bool StartErrorInWindow(Mode requested, bool displayReachable, bool scripted);
// DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER is set.
bool DisplayReachable();

}  // namespace Baltrix::App
