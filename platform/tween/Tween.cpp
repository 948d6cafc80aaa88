#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Tween::Tween(float seconds) : duration(seconds > 0 ? seconds : 0) {}

void Tween::SetTarget(Object* target) {
  target_ = target;
  hasTarget_ = target != nullptr;
}

void Tween::SetSubject(Object& subject) {
  subject_ = &subject;
  hasSubject_ = true;
  if (!hasTarget_) SetTarget(&subject);
}

bool Tween::Lost() const { return (hasSubject_ && !subject_) || (hasTarget_ && !target_); }

void Tween::ApplyAt(std::int64_t loop, double fraction, Ease fallback) {
  // The way back of a yoyo loop is the way there played backwards in time.
  const bool back = loopType == LoopType::Yoyo && loop % 2 == 1;
  const float t = static_cast<float>(back ? 1 - fraction : fraction);
  const float eased = curve ? curve(t) : Evaluate(ease == Ease::Unset ? fallback : ease, t, overshoot);
  Apply(loopType == LoopType::Incremental ? loop : 0, eased);
}

Tween::Progress Tween::Advance(double seconds, Ease fallback) {
  if (paused) return Progress::Running;
  bool justStarted = false;
  if (!started_) {
    const double wait = (delay > 0 ? delay : 0) - delayed_;
    if (seconds < wait) {
      delayed_ += seconds;
      return Progress::Running;
    }
    // What is left of the frame after the delay counts toward the first loop.
    seconds -= wait;
    delayed_ += wait;
    started_ = justStarted = true;
    Begin();
  }
  elapsed_ += seconds;
  // A tween without length has nothing to loop over: it ends at once.
  if (duration <= 0) {
    JumpToEnd(fallback);
    return Progress::Completed;
  }
  const auto loop = static_cast<std::int64_t>(std::floor(elapsed_ / duration));
  if (!endless() && loop >= std::max(loops, 1)) {
    JumpToEnd(fallback);
    return Progress::Completed;
  }
  if (seconds > 0 || justStarted) ApplyAt(loop, elapsed_ / duration - static_cast<double>(loop), fallback);
  return Progress::Running;
}

void Tween::JumpToEnd(Ease fallback) {
  if (!started_) {
    started_ = true;
    Begin();
  }
  std::int64_t last = 0;
  if (!endless())
    last = std::max(loops, 1) - 1;
  else if (duration > 0)
    last = static_cast<std::int64_t>(std::floor(elapsed_ / duration));
  ApplyAt(last, 1.0, fallback);
}

}  // namespace Engine
