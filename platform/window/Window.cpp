#include "platform/window/Window.h"

#include "platform/window/GlDriverPin.h"

#include <SDL.h>

#include <cstdlib>

namespace Engine {

namespace {
[[noreturn]] void Fail(const std::string& what) {
  const std::string reason = SDL_GetError();
  throw WindowError(what + ": " + (reason.empty() ? "unknown reason" : reason));
}
}  // namespace

Window::Window(const WindowSettings& settings) : offscreen_(settings.offscreen) {
  if (settings.width <= 0 || settings.height <= 0)
    throw WindowError("window size " + std::to_string(settings.width) + "x" + std::to_string(settings.height) +
                      " has no area");
  if (offscreen_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Mesa's software rasteriser starts a thread per core; for our small scenes two do the work and
  // the rest only cost wake-ups (a third of the idle CPU at the title). A value given wins.
  setenv("LP_NUM_THREADS", "2", 0);
  // Touch comes as finger events of its own; SDL's mouse copies of them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("cannot start SDL video");
  // SDL falls back to its invisible offscreen driver when no display answers: a window nobody
  // sees is no window. Asked for by name (SDL_VIDEODRIVER), it is what the caller wants.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!offscreen_ && (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("no display answers (SDL found only its " + driver + " driver)");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (offscreen_) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    Fail("cannot open a window");
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("cannot make an OpenGL 3.3 core context: " + reason);
  }
  PinGlDriver();
  // Adaptive sync first (a late frame tears instead of waiting a whole period), then plain.
  vsync_ = settings.vsync && !offscreen_ && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
  if (!vsync_) SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vector2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 Window::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float Window::refreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
  return static_cast<float>(mode.refresh_rate);
}

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool on) {
  if (on == fullscreen()) return;
  if (on) windowedSize_ = size();
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Back to the size it had: SDL may go on reporting the screen's size until a window manager
  // answers (none does under Xvfb), and that size would then be kept for the next run.
  if (!on && windowedSize_.x > 0 && windowedSize_.y > 0)
    SDL_SetWindowSize(window_, static_cast<int>(windowedSize_.x), static_cast<int>(windowedSize_.y));
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace Engine
