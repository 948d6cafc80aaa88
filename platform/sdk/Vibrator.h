#pragma once
// A world's vibrator: pulses and patterns go to its backend, the recording headless one unless
// the game sets a device (gamepad rumble) at start-up. A new request replaces a running pattern.
// Patterns follow the phone vibrator's meaning and are played here, on real time, each frame.
#include "platform/core/World.h"
#include "platform/sdk/VibrationBackend.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class HeadlessVibrationBackend;

class Vibrator : public WorldService {
 public:
  explicit Vibrator(World& world);
  ~Vibrator() override;

  VibrationBackend& backend() { return *backend_; }
  // The recording backend, when that is the one in use; otherwise nullptr.
  HeadlessVibrationBackend* headless() const { return headless_; }
  void SetBackend(std::unique_ptr<VibrationBackend> backend);

  // Zero or less is a zero-length vibration.
  void Vibrate(std::int64_t milliseconds);
  // Durations in milliseconds, alternately off and on, starting with off; then again from index
  // `repeat`, until cancelled, or just once with -1. Any other `repeat` is refused with a warning.
  void Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat);
  void Cancel();
  bool HasVibrator() { return backend_->CanVibrate(); }
  bool playingPattern() const { return !pattern_.empty(); }

 private:
  // Starts every segment of the pattern that is due by now.
  void Step();

  World& world_;
  std::unique_ptr<VibrationBackend> backend_;
  HeadlessVibrationBackend* headless_ = nullptr;
  std::vector<std::int64_t> pattern_;  // empty when none is playing
  std::int32_t repeat_ = -1;
  std::size_t next_ = 0;  // the segment that starts at nextAt_
  double nextAt_ = 0;     // world unscaled time, seconds
};

}  // namespace Engine
