/*
 * Plays single pulses and off/on patterns on a replaceable device, timed by the world's unscaled
 * clock. A pattern call stores its segments and starts those already due; the input phase handler
 * runs the same step each frame for the rest. A single pulse, a cancel or a new device clears the
 * stored pattern, so it cannot go on underneath.
 */
#include "platform/sdk/Vibrator.h"

#include "platform/core/Log.h"
#include "platform/sdk/HeadlessVibrationBackend.h"

#include <algorithm>
#include <numeric>

namespace Engine {

Vibrator::Vibrator(World& world) : world_(world) {
  SetBackend(std::make_unique<HeadlessVibrationBackend>());
  world_.AddPhaseHandler(Phase::Input, [this] { Step(); });
}

Vibrator::~Vibrator() = default;

void Vibrator::SetBackend(std::unique_ptr<VibrationBackend> backend) {
  if (backend_) backend_->Stop();
  pattern_.clear();
  backend_ = std::move(backend);
  headless_ = dynamic_cast<HeadlessVibrationBackend*>(backend_.get());
}

void Vibrator::Vibrate(std::int64_t milliseconds) {
  pattern_.clear();
  backend_->Pulse(milliseconds);
}

void Vibrator::Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat) {
  if (repeat < -1 || repeat >= static_cast<std::int32_t>(pattern.size())) {
    Debug::LogWarning("Vibrator: repeat index " + std::to_string(repeat) + " is outside the pattern of " +
                      std::to_string(pattern.size()) + "; nothing vibrates");
    return;
  }
  pattern_.clear();
  for (std::int64_t ms : pattern) pattern_.push_back(std::max<std::int64_t>(ms, 0));
  // A repeated part that takes no time would repeat forever within one frame.
  repeat_ = repeat >= 0 && std::accumulate(pattern_.begin() + repeat, pattern_.end(), std::int64_t{0}) > 0 ? repeat : -1;
  next_ = 0;
  nextAt_ = world_.time.unscaledTime;
  Step();
}

void Vibrator::Cancel() {
  pattern_.clear();
  backend_->Stop();
}

void Vibrator::Step() {
  while (!pattern_.empty() && nextAt_ <= world_.time.unscaledTime) {
    const std::int64_t ms = pattern_[next_];
    // Odd segments are the "on" ones; an off segment sends nothing, since a pulse carries its own
    // length.
    if (next_ % 2 == 1) backend_->Pulse(ms);
    // Counting from the due time, not from now, keeps late frames from stretching the pattern: {0,
    // 200, 100, 200} begun at 5.0 s pulses at 5.0 and 5.3.
    nextAt_ += static_cast<double>(ms) / 1000.0;
    if (++next_ < pattern_.size()) continue;
    if (repeat_ < 0)
      pattern_.clear();
    else
      next_ = static_cast<std::size_t>(repeat_);
  }
}

}  // namespace Engine
