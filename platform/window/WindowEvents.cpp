/*
 * Turns SDL's event queue into pointer calls on InputService, key calls on KeyInput, and focus and
 * pause messages to the world. Poll drains the queue through Handle, then HandleStick acts on the
 * stick position the axis events left behind. Mouse, fingers and gamepad all become pointers in
 * one pixel space with y up. The aiming_ flag joins the two handlers: HandleStick starts the
 * gamepad's press, and either of them may end it.
 */
#include "platform/window/WindowEvents.h"

#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/input/KeyInput.h"
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

// Scales points to pixels and flips y: in a 540x960 window with a 1080x1920 drawable, (100, 200)
// becomes (200, 1520). A window side of zero keeps a scale of 1, which avoids dividing by it.
Vector2 ToScreenPixels(Vector2 windowPoint, Vector2 windowSize, Vector2 drawableSize) {
  const Vector2 scale{windowSize.x > 0 ? drawableSize.x / windowSize.x : 1,
                      windowSize.y > 0 ? drawableSize.y / windowSize.y : 1};
  return {windowPoint.x * scale.x, drawableSize.y - windowPoint.y * scale.y};
}

namespace {
// The gamepad's buttons that the game reads through KeyInput.
const char* PadButtonName(std::uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "PadA";
    case SDL_CONTROLLER_BUTTON_B: return "PadB";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "DPadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "DPadDown";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "DPadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "DPadRight";
    // Null makes Handle pass nothing to KeyInput for this button.
    default: return nullptr;
  }
}
}  // namespace

WindowEvents::WindowEvents(World& world, Window& window) : world_(world), window_(window) {}

void WindowEvents::StartGamepads() {
  // One successful start is matched by one quit in the destructor. After a failure the flag stays
  // false, so a later call tries again.
  if (gamepads_) return;
  // A machine without gamepad support still plays with the mouse.
  gamepads_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

WindowEvents::~WindowEvents() {
  // The pads must be closed while the controller subsystem still runs, hence before the quit.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (gamepads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Vector2 WindowEvents::Pixels(float x, float y) const {
  return ToScreenPixels({x, y}, window_.size(), window_.drawableSize());
}

int WindowEvents::FingerPointer(long long fingerId) {
  auto it = fingers_.find(fingerId);
  if (it != fingers_.end()) return it->second;
  // Takes the lowest number no finger holds: with 0 and 1 down, lifting 0 gives the next finger 0
  // again, while the other keeps 1 throughout.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
  fingers_.emplace(fingerId, id);
  return id;
}

bool WindowEvents::Poll() {
  // Set before any event is handled, because StickPoint and the stick's centre are worked out from
  // this size.
  world_.Service<InputService>().screenSize = window_.drawableSize();
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  // Runs once after the queue is empty, so several axis events in one frame make a single pointer
  // move.
  HandleStick();
  return open_;
}

void WindowEvents::Handle(const SDL_Event& e) {
  InputService& input = world_.Service<InputService>();
  switch (e.type) {
    case SDL_QUIT:
      open_ = false;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: world_.SendApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: world_.SendApplicationFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: world_.SendApplicationPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: world_.SendApplicationPause(false); break;
        default: break;
      }
      // A separate test, since RESTORED must both resume the world and mark the picture as lost.
      // The frame loop takes this flag and passes it to its draw call.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESTORED)
        exposed_ = true;
      break;
    case SDL_KEYUP:
      world_.Service<KeyInput>().Release(SDL_GetKeyName(e.key.keysym.sym));
      break;
    case SDL_KEYDOWN:
      // Repeats are dropped before anything else, so holding F11 toggles fullscreen once and
      // holding Escape goes back once.
      if (e.key.repeat) break;
      world_.Service<KeyInput>().Press(SDL_GetKeyName(e.key.keysym.sym));
      if (e.key.keysym.sym == SDLK_F11) window_.SetFullscreen(!window_.fullscreen());
      if (e.key.keysym.sym == SDLK_ESCAPE && onBack) onBack();
      if (onKey) onKey(SDL_GetKeyName(e.key.keysym.sym));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches are handled by the finger cases below, so their mouse copies are skipped here.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.PointerDown(MousePointerId, Pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      else
        input.PointerUp(MousePointerId, Pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input.PointerMove(MousePointerId, Pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 of the window, top left first.
      const Vector2 d = window_.drawableSize();
      // A fraction of the drawable gives pixels directly, without Pixels: y 0.25 from the top of
      // 1920 becomes 1440 from the bottom.
      const Vector2 at{e.tfinger.x * d.x, (1 - e.tfinger.y) * d.y};
      const int id = FingerPointer(static_cast<long long>(e.tfinger.fingerId));
      if (e.type == SDL_FINGERDOWN) input.PointerDown(id, at);
      if (e.type == SDL_FINGERMOTION) input.PointerMove(id, at);
      if (e.type == SDL_FINGERUP) {
        input.PointerUp(id, at);
        // Erased after PointerUp has used the number, which is then free for the next finger.
        fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // When a pad is added, `which` is a device index, but on removal it is an instance id. The
      // map is therefore keyed by instance id, so the removal case can find the pad.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      // The lowest raw value, -32768, lands just past -1; StickPoint clamps it.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = static_cast<float>(e.caxis.value) / 32767.0f;
      // The stick's y grows downwards; the screen's grows upwards.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -static_cast<float>(e.caxis.value) / 32767.0f;
      break;
    case SDL_CONTROLLERBUTTONUP:
      if (const char* name = PadButtonName(e.cbutton.button)) world_.Service<KeyInput>().Release(name);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (const char* name = PadButtonName(e.cbutton.button)) world_.Service<KeyInput>().Press(name);
      // A releases the held pointer at the aimed point. Clearing the flag keeps HandleStick from
      // releasing it a second time; if the stick is still out, it begins a new press in the same
      // Poll.
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A && aiming_) {
        input.PointerUp(GamepadPointerId, StickPoint(input.screenSize));
        aiming_ = false;
      }
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B && onBack) onBack();
      break;
    default:
      break;
  }
}

// The stick's full throw reaches a quarter of the screen's width from the middle.
Vector2 WindowEvents::StickPoint(Vector2 screen) const {
  // On 1080x1920, full right gives (810, 960). The vertical reach uses the width too, so both axes
  // move the same number of pixels; each axis is clamped on its own.
  return screen * 0.5f + glm::clamp(stick_, -1.0f, 1.0f) * (screen.x * 0.25f);
}

void WindowEvents::HandleStick() {
  InputService& input = world_.Service<InputService>();
  const Vector2 centre = input.screenSize * 0.5f;
  const bool out = glm::length(stick_) > StickDeadZone;
  // The press begins at the centre and the move below follows in the same call, so the pointer's
  // travel is the stick's offset from the middle.
  if (out && !aiming_) {
    input.PointerDown(GamepadPointerId, centre);
    aiming_ = true;
  }
  // The stick is at rest and no press is held, so there is nothing to move or release.
  if (!aiming_) return;
  if (out)
    input.PointerMove(GamepadPointerId, StickPoint(input.screenSize));
  else {
    // Back to the centre without pressing A: the aim is let go where it is, as a finger would.
    input.PointerUp(GamepadPointerId, centre);
    aiming_ = false;
  }
}

}  // namespace Engine
