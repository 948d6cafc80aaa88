#pragma once
// The vibration backend of a world without a device: it vibrates nothing and records each pulse
// and stop in order, so a test can say "two 20 ms pulses"; the latest ones only
// (RecentRecord.h). It never claims a vibrator.
#include "platform/core/RecentRecord.h"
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
  void Pulse(std::int64_t milliseconds) override { Record({VibrationCall::Kind::Pulse, milliseconds}); }
  void Stop() override { Record({VibrationCall::Kind::Stop, 0}); }

  std::vector<VibrationCall> calls;
  std::size_t dropped = 0;  // older calls the record let go

 private:
  void Record(VibrationCall call) {
    calls.push_back(call);
    KeepRecent(calls, dropped);
  }
};

}  // namespace Engine
