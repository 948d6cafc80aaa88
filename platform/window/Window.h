#pragma once
// The game's window and its OpenGL 3.3 core context, on SDL2. Offscreen, SDL's offscreen driver
// gives a real context (Mesa's software GL) with nothing shown, for screenshots and tests. A
// window or context that cannot be made throws WindowError saying why.
#include "platform/core/Math.h"

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace Engine {

class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowSettings {
  std::string title = "Baltrix";
  int width = 540;  // portrait, in screen points
  int height = 960;
  bool fullscreen = false;
  bool offscreen = false;
  bool vsync = true;
};

class Window {
 public:
  explicit Window(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // In pixels (larger than the size in points on a HiDPI screen).
  Vector2 drawableSize() const;
  // In screen points, as the window manager counts them.
  Vector2 size() const;
  bool offscreen() const { return offscreen_; }
  // Whether presenting waits for the display (the driver honoured the swap interval).
  bool vsync() const { return vsync_; }
  // The display's refresh rate; 60 when it is not known.
  float refreshRate() const;

  bool fullscreen() const;
  // Leaving fullscreen gives the window back the size it had before.
  void SetFullscreen(bool on);
  void Present();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
  bool vsync_ = false;
  Vector2 windowedSize_{0, 0};
};

}  // namespace Engine
