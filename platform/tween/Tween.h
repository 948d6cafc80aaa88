#pragma once
// One running animation: its timing (delay, duration, loops), its curve and what it is known by
// (id, target). The TweenService owns and steps it; game code holds a Tweener handle. Subclasses
// read their start value when the delay ends and write the value for a loop and eased fraction.
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

class TweenService;

enum class LoopType {
  Restart = 0,      // every loop runs from the start value again
  Yoyo = 1,         // odd loops run back from the end value
  Incremental = 2,  // every loop continues from the last end by the same change
};

class Tween {
 public:
  explicit Tween(float duration);
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  float duration;
  float delay = 0;
  // n > 0 plays n times, any negative count without end, 0 once. A tween of no duration ends at
  // its first step, endless or not.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  float overshoot = kDefaultOvershoot;
  std::function<float(float)> curve;  // replaces `ease` when set
  std::string id;
  bool unscaled = false;  // counts real time, so it runs on during a pause
  bool paused = false;
  std::function<void()> onComplete;

  // The object the tween is known by for kills and look-ups; it stops once that object dies.
  void SetTarget(Object* target);
  // Not ended, not killed, and its objects still live.
  bool active() const { return alive_ && !Lost(); }

 protected:
  // Ties the tween to the object it writes; it stops silently once that object is destroyed. The
  // subject is also the target unless another was set.
  void SetSubject(Object& subject);
  virtual void Begin() = 0;
  // `loop` counts finished loops (0 except for incremental loops); `eased` is the curve's value.
  virtual void Apply(std::int64_t loop, float eased) = 0;

 private:
  friend class TweenService;
  friend class Tweener;
  enum class Progress { Running, Completed };

  bool endless() const { return loops < 0; }
  bool Lost() const;
  bool Matches(const Object& target) const { return hasTarget_ && target_.get() == &target; }
  Progress Advance(double seconds, Ease fallback);
  // Jumps to the value the tween would end on: the last loop's end, or the current loop's end
  // when it runs without end.
  void JumpToEnd(Ease fallback);
  void ApplyAt(std::int64_t loop, double fraction, Ease fallback);

  Ref<Object> subject_, target_;
  bool hasSubject_ = false, hasTarget_ = false;
  bool alive_ = true;
  bool started_ = false;
  double delayed_ = 0;  // seconds of delay already waited
  double elapsed_ = 0;  // seconds played since the delay ended
  int bornFrame_ = 0;
  TweenService* service_ = nullptr;
};

}  // namespace Engine
