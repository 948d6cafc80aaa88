#pragma once
// The device a world's vibrator drives: a pulse of some milliseconds, replacing any running one,
// and a stop. CanVibrate says whether anything would actually be felt.
#include <cstdint>

namespace Engine {

class VibrationBackend {
 public:
  virtual ~VibrationBackend() = default;
  virtual bool CanVibrate() = 0;
  // Zero or less is a zero-length pulse: it only ends a running one.
  virtual void Pulse(std::int64_t milliseconds) = 0;
  virtual void Stop() = 0;
};

}  // namespace Engine
