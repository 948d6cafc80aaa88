#pragma once
// Vibration as game-controller rumble: each pulse rumbles every attached controller that can,
// at full strength, for the pulse's length. Controllers are picked up and let go as they come
// and go. Owns its hold on SDL's game-controller subsystem.
#include "platform/sdk/VibrationBackend.h"

#include <map>

struct _SDL_GameController;

namespace Engine {

class RumbleVibrationBackend final : public VibrationBackend {
 public:
  RumbleVibrationBackend();
  ~RumbleVibrationBackend() override;
  RumbleVibrationBackend(const RumbleVibrationBackend&) = delete;
  RumbleVibrationBackend& operator=(const RumbleVibrationBackend&) = delete;

  // False when SDL's game-controller subsystem could not start; the backend then does nothing.
  bool started() const { return started_; }

  bool CanVibrate() override;
  void Pulse(std::int64_t milliseconds) override;
  void Stop() override;

 private:
  // Opens newly attached controllers, closes detached ones.
  void Refresh();
  void RumbleAll(bool on, std::int64_t milliseconds);

  bool started_ = false;
  std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
};

}  // namespace Engine
