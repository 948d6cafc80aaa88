/*
 * Collects key events between frames and turns them into held and just-pressed state once per
 * input phase. Queries read only that delivered state, so a queued press stays invisible until
 * then.
 */
#include "platform/input/KeyInput.h"

#include <algorithm>

namespace Engine {

KeyInput::KeyInput(World& world) : world_(world) { world.AddPhaseHandler(Phase::Input, [this] { Deliver(); }); }

void KeyInput::Press(std::string key) { queue_.push_back({std::move(key), true}); }
void KeyInput::Release(std::string key) { queue_.push_back({std::move(key), false}); }

bool KeyInput::IsDown(std::string_view key) const { return held_.find(key) != held_.end(); }

bool KeyInput::WentDown(std::string_view key) const {
  return std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end();
}

float KeyInput::HeldFor(std::string_view key) const {
  const auto it = held_.find(key);
  return it == held_.end() ? 0 : it->second;
}

void KeyInput::Deliver() {
  pressed_.clear();
  // Held keys age before new events are applied, so a key pressed in this frame starts at 0
  // seconds.
  for (auto& [key, seconds] : held_) seconds += world_.time.unscaledDeltaTime;
  for (Event& e : queue_) {
    if (e.down) {
      // A key's auto-repeat is not a new press.
      if (held_.emplace(e.key, 0.0f).second) pressed_.push_back(e.key);
    } else {
      held_.erase(e.key);
    }
  }
  queue_.clear();
}

}  // namespace Engine
