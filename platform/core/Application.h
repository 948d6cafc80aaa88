#pragma once
// What game code may ask of the program around it: to quit (the shell ends its loop as at any
// quit: the application-quit event, then the store saved) and to show the game fullscreen or in
// a window (the window layer follows the wish and reports the mode it is in). Headless, the
// wishes are only kept.
#include "platform/core/World.h"

namespace Engine {

class Application : public WorldService {
 public:
  explicit Application(World&) {}

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  bool fullscreen = false;

 private:
  bool quitRequested_ = false;
};

}  // namespace Engine
