#pragma once
// A message box for a player who started the game from a desktop menu and would otherwise never
// see why it did not start (standard error goes nowhere they look).
#include <string>

namespace Engine {

// Shows an error box and waits until it is closed; the reason when no box could be shown (SDL
// on X11 and Wayland asks zenity to draw it), empty when it was.
std::string ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace Engine
