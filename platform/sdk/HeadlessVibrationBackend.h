#pragma once
// The vibration backend of a world without a device: it vibrates nothing and records each pulse
// and stop in order, so a test can say "two 20 ms pulses". It never claims a vibrator.
#include "platform/sdk/VibrationBackend.h"

#include <vector>

namespace Engine {

struct VibrationCall {
  enum class Kind { Pulse, Stop };
  Kind kind = Kind::Pulse;
  std::int64_t milliseconds = 0;  // of a pulse, as asked
  bool operator==(const VibrationCall&) const = default;
};

class HeadlessVibrationBackend final : public VibrationBackend {
 public:
  bool CanVibrate() override { return false; }
  void Pulse(std::int64_t milliseconds) override { calls.push_back({VibrationCall::Kind::Pulse, milliseconds}); }
  void Stop() override { calls.push_back({VibrationCall::Kind::Stop, 0}); }

  std::vector<VibrationCall> calls;
};

}  // namespace Engine
