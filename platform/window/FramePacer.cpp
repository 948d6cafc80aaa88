#include "platform/window/FramePacer.h"

#include <algorithm>

namespace Engine {

FramePacer::FramePacer(double refreshRate) : period_(1.0 / (refreshRate > 0 ? refreshRate : 60.0)) {}

double FramePacer::BeginFrame(double now) {
  const double elapsed = last_ < 0 ? 0 : std::clamp(now - last_, 0.0, 0.25);
  // On time: the schedule keeps its phase. Late by more than a period (or a clock that went
  // back): it starts again from now.
  next_ = (last_ >= 0 && now >= last_ && now - next_ < period_) ? next_ + period_ : now + period_;
  last_ = now;
  return elapsed;
}

double FramePacer::WaitAfter(double now) const { return std::max(0.0, next_ - now); }

}  // namespace Engine
