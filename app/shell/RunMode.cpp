/*
 * Turns the requested mode and a look at the environment into the flags and log line a run starts
 * with, opening neither a display nor a window itself.
 */
#include "app/shell/RunMode.h"

#include <cstdlib>

namespace Baltrix::App {

RunMode ChooseRunMode(Mode requested, bool displayReachable) {
  switch (requested) {
    case Mode::Headless:
      return {true, false, "running headless"};
    case Mode::Offscreen:
      return {false, true, "rendering offscreen"};
    case Mode::Windowed:
      // Only a windowed request goes on to the display test; headless and offscreen have returned
      // by now, whatever the environment holds.
      break;
  }
  if (!displayReachable)
    return {true, false, "no display reachable (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset): running headless"};
  return {false, false, "opening the window"};
}

bool StartErrorInWindow(Mode requested, bool displayReachable, bool scripted) {
  return requested == Mode::Windowed && displayReachable && !scripted;
}

bool DisplayReachable() {
  // SDL_VIDEODRIVER names the display SDL is to use (offscreen, kmsdrm...): take it at its word.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

}  // namespace Baltrix::App
