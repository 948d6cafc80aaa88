/*
 * Turns vibration pulses into rumble on every open SDL controller that supports it. CanVibrate and
 * RumbleAll both call Refresh first, so pads_ is brought up to date on use and no event handling
 * is needed.
 */
#include "platform/sdk/RumbleVibrationBackend.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

namespace {
// SDL caps a rumble at this length; longer pulses are cut there.
constexpr std::int64_t LongestRumbleMs = 0xFFFF;
}  // namespace

RumbleVibrationBackend::RumbleVibrationBackend() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) Debug::LogWarning(std::string("Vibration: no game controllers (") + SDL_GetError() + ")");
}

// Controllers are closed before the subsystem that owns them shuts down. A failed start took no
// hold on it, so there is nothing to give back.
RumbleVibrationBackend::~RumbleVibrationBackend() {
  if (!started_) return;
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void RumbleVibrationBackend::Refresh() {
  if (!started_) return;
  SDL_GameControllerUpdate();
  for (auto it = pads_.begin(); it != pads_.end();) {
    if (SDL_GameControllerGetAttached(it->second)) {
      ++it;
    } else {
      SDL_GameControllerClose(it->second);
      it = pads_.erase(it);
    }
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    // Pads are keyed by instance id because device indices shift as controllers come and go.
    // Skipping known ids keeps one open per pad, matched by one close.
    if (!SDL_IsGameController(i) || pads_.contains(SDL_JoystickGetDeviceInstanceID(i))) continue;
    if (SDL_GameController* pad = SDL_GameControllerOpen(i))
      pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
  }
}

bool RumbleVibrationBackend::CanVibrate() {
  Refresh();
  return std::any_of(pads_.begin(), pads_.end(), [](const auto& p) { return SDL_GameControllerHasRumble(p.second); });
}

void RumbleVibrationBackend::RumbleAll(bool on, std::int64_t milliseconds) {
  Refresh();
  const Uint16 level = on ? 0xFFFF : 0;
  // Clamped before narrowing: 70000 ms becomes 65535, and a negative length becomes 0 instead of a
  // huge unsigned one.
  const auto length = static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 0, LongestRumbleMs));
  for (auto& [id, pad] : pads_)
    if (SDL_GameControllerHasRumble(pad)) SDL_GameControllerRumble(pad, level, level, length);
}

// SDL reads a zero length as "until told otherwise", so a zero-length pulse must be a stop.
void RumbleVibrationBackend::Pulse(std::int64_t milliseconds) { RumbleAll(milliseconds > 0, milliseconds); }

// A zero-strength rumble replaces the one in progress, which ends it.
void RumbleVibrationBackend::Stop() { RumbleAll(false, 0); }

}  // namespace Engine
