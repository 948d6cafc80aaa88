/*
 * The set-up calls reach the tween through With, which asks Live for it and skips the change when
 * there is none. They return the same handle either way, so a chain written on an ended tween
 * still runs through.
 */
#include "platform/tween/Tweener.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenService.h"

#include <string>

namespace Engine {

Tween* Tweener::Live() const {
  auto t = tween_.lock();
  // The lock is released on return, so the raw pointer is for immediate use and must not be
  // stored.
  return t && t->active() ? t.get() : nullptr;
}

Tweener& Tweener::SetEase(Ease ease, float overshoot) {
  if (!IsKnownEase(static_cast<int>(ease))) {
    Debug::LogWarning("Unknown ease " + std::to_string(static_cast<int>(ease)) + ": playing linear");
    ease = Ease::Linear;
  }
  return With([&](Tween& t) {
    t.ease = ease;
    t.overshoot = overshoot;
    // Drops a curve set by an earlier call, which would otherwise stay beside the numbered ease.
    t.curve = nullptr;
  });
}

Tweener& Tweener::SetEase(std::function<float(float)> curve) {
  return With([&](Tween& t) { t.curve = std::move(curve); });
}

Tweener& Tweener::SetDelay(float seconds) {
  // The comparison is also false for NaN, so a negative or NaN delay becomes 0.
  return With([&](Tween& t) { t.delay = seconds > 0 ? seconds : 0; });
}

Tweener& Tweener::SetLoops(int count, LoopType type) {
  return With([&](Tween& t) {
    t.loops = count;
    t.loopType = type;
  });
}

Tweener& Tweener::SetId(std::string id) {
  return With([&](Tween& t) { t.id = std::move(id); });
}

Tweener& Tweener::SetTarget(Object& target) {
  return With([&](Tween& t) { t.SetTarget(&target); });
}

Tweener& Tweener::SetUnscaled(bool unscaled) {
  return With([&](Tween& t) { t.unscaled = unscaled; });
}

Tweener& Tweener::OnComplete(std::function<void()> action) {
  return With([&](Tween& t) { t.onComplete = std::move(action); });
}

void Tweener::Pause() {
  With([](Tween& t) { t.paused = true; });
}

void Tweener::Play() {
  With([](Tween& t) { t.paused = false; });
}

void Tweener::Kill(bool complete) {
  With([&](Tween& t) { t.service_->Stop(t, complete); });
}

bool Tweener::IsActive() const { return Live() != nullptr; }

bool Tweener::IsPlaying() const {
  const Tween* t = Live();
  return t && !t->paused;
}

}  // namespace Engine
