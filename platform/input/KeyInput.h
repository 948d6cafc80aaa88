#pragma once
// The keyboard's and the gamepads' buttons, by name: keys as SDL names them ("Left", "Space",
// "Return", "A"), a gamepad's as "PadA", "PadB", "DPadUp", "DPadDown", "DPadLeft", "DPadRight".
// Presses and releases are queued and delivered in the next input phase, as pointers are; a
// key that went down and up within one frame still counts as pressed in that frame.
#include "platform/core/World.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class KeyInput : public WorldService {
 public:
  explicit KeyInput(World& world);

  void Press(std::string key);
  void Release(std::string key);

  bool IsDown(std::string_view key) const;
  // Went down in this frame.
  bool WentDown(std::string_view key) const;
  // The keys that went down in this frame, in order.
  const std::vector<std::string>& pressedThisFrame() const { return pressed_; }
  // Seconds of real time the key has been held, 0 when it is up.
  float HeldFor(std::string_view key) const;

 private:
  void Deliver();

  World& world_;
  struct Event {
    std::string key;
    bool down;
  };
  std::vector<Event> queue_;
  std::vector<std::string> pressed_;
  std::map<std::string, float, std::less<>> held_;  // key -> seconds held
};

}  // namespace Engine
