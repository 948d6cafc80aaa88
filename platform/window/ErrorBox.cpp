#include "platform/window/ErrorBox.h"

#include <SDL.h>

namespace Engine {

std::string ShowErrorBox(const std::string& title, const std::string& message) {
  // SDL shows a simple message box without SDL_Init; it needs only a reachable display.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0) return {};
  return SDL_GetError();
}

}  // namespace Engine
