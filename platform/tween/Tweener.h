#pragma once
// Game code's handle on a tween, with the fluent set-up calls:
//   Tweens::Move(transform, to, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).SetId("map").OnComplete(fn);
// The handle is weak: once the tween has ended or was killed, every call does nothing.
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Tweener {
 public:
  Tweener() = default;
  explicit Tweener(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  // An unknown curve number is reported and plays linear.
  Tweener& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  // A curve of the caller's (an editor animation curve) instead of a numbered one.
  Tweener& SetEase(std::function<float(float)> curve);
  Tweener& SetDelay(float seconds);
  Tweener& SetLoops(int count, LoopType type = LoopType::Restart);
  Tweener& SetId(std::string id);
  Tweener& SetTarget(Object& target);
  // Real time instead of game time: the tween ignores the time scale and the frame-time cap.
  Tweener& SetUnscaled(bool unscaled = true);
  // Runs after the last loop has written its end value; an endless tween never completes.
  Tweener& OnComplete(std::function<void()> action);

  void Pause();
  void Play();
  // With `complete`, jumps to the end value and runs the completion action first.
  void Kill(bool complete = false);

  // Not yet ended or killed (a paused or delayed tween is active).
  bool IsActive() const;
  bool IsPlaying() const;

 private:
  Tween* Live() const;
  template <class Fn>
  Tweener& With(Fn&& fn) {
    if (Tween* t = Live()) fn(*t);
    return *this;
  }
  std::weak_ptr<Tween> tween_;
};

}  // namespace Engine
