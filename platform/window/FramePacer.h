#pragma once
// When the next frame may start and how much time the last one took. Without vsync the loop
// would spin (software GL presents at once), so frames start one display period apart; a late
// frame moves the schedule instead of being followed by a burst of catch-up frames. Times are
// seconds on any steady clock.
namespace Engine {

class FramePacer {
 public:
  // `refreshRate` in Hz; 60 when not a positive number.
  explicit FramePacer(double refreshRate);

  double period() const { return period_; }

  // A frame starts at `now`: the time since the previous start (0 for the first, and never
  // more than a quarter second, so a stall is not stepped as one huge frame).
  double BeginFrame(double now);
  // The frame has been presented at `now`: how long to wait before the next one may start.
  double WaitAfter(double now) const;

 private:
  double period_;
  double last_ = -1;
  double next_ = 0;
};

}  // namespace Engine
