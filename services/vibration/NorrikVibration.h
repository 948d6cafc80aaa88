#pragma once
// Short haptic pulses, passed unchanged to the current world's vibrator (gamepad rumble where a
// controller has it, nothing otherwise; headless worlds record them). Nothing is validated or
// scheduled here. No world, no vibration.
#include <cstdint>
#include <vector>

namespace NorrikLab {

class NorrikVibration {
 public:
  NorrikVibration() = delete;

  // The phone's vibrator has no call without a length, so this one does nothing but say so.
  static void Vibrate();
  static void Vibrate(long milliseconds);
  static void Vibrate(const std::vector<long>& pattern, std::int32_t repeat);
  static void Cancel();
  static bool HasVibrator();
  // This build never runs on Android.
  static bool IsAndroid() { return false; }
};

}  // namespace NorrikLab
