/*
 * Reaches the transform and world through the owning object, and turns changes of the enabled flag
 * into OnEnable and OnDisable calls.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && IsAlive() && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Here only the flag is kept; no hook runs.
  if (!IsAlive() || !awoken_ || !gameObject_->activeInHierarchy()) return;
  if (enabled && !enableNotified_) {
    // Set before the hook, so a nested SetEnabled sees the current state.
    enableNotified_ = true;
    OnEnable();
    if (!started_) world().QueueStart(this);
  } else if (!enabled && enableNotified_) {
    enableNotified_ = false;
    OnDisable();
  }
}

}  // namespace Engine
