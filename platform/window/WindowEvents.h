#pragma once
// Turns the window's events into the game's: mouse and fingers into pointer events of the
// world's InputService (pixels, (0, 0) at the bottom left), focus and minimising into the
// application events, keys and the gamepad's buttons into KeyInput, F11 into fullscreen, Escape
// into `onBack`, and a gamepad's left stick into
// a drag that aims from the middle of the screen, released with the A button (or by letting the
// stick go back to the centre). The close button ends the run: Poll returns false.
#include "platform/core/Math.h"

#include <functional>
#include <string_view>
#include <map>
#include <utility>

struct SDL_Window;
union SDL_Event;
struct _SDL_GameController;

namespace Engine {

class World;
class Window;

// A window position in points to the game's pixels: scaled to the drawable, y flipped.
Vector2 ToScreenPixels(Vector2 windowPoint, Vector2 windowSize, Vector2 drawableSize);

class WindowEvents {
 public:
  static constexpr int GamepadPointerId = 1000;  // beside the mouse (-1) and fingers (0...)
  static constexpr float StickDeadZone = 0.25f;

  WindowEvents(World& world, Window& window);
  ~WindowEvents();
  WindowEvents(const WindowEvents&) = delete;
  WindowEvents& operator=(const WindowEvents&) = delete;

  std::function<void()> onBack;
  // Every key pressed (not its repeats), by its name ("Space", "2", "P"...).
  std::function<void(std::string_view key)> onKey;

  // Looks for gamepads from now on; those plugged in already come as added. Called after the
  // first frame, so that it does not wait for the scan.
  void StartGamepads();
  // Handles every pending event; false once the window was closed.
  bool Poll();
  // Whether the window lost its picture (uncovered, resized, shown again) since the last call:
  // the next frame must be drawn even if nothing in it changed.
  bool TakeExposed() { return std::exchange(exposed_, false); }

 private:
  void Handle(const SDL_Event& e);
  void HandleStick();
  Vector2 StickPoint(Vector2 screen) const;
  Vector2 Pixels(float x, float y) const;
  int FingerPointer(long long fingerId);

  World& world_;
  Window& window_;
  bool open_ = true;
  bool gamepads_ = false;
  bool exposed_ = true;
  std::map<long long, int> fingers_;  // SDL finger id -> our pointer id
  std::map<int, _SDL_GameController*> pads_;
  Vector2 stick_{0, 0};
  bool aiming_ = false;
};

}  // namespace Engine
