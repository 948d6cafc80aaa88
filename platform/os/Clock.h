#pragma once
// Local date and time as the player's device shows it (wall-clock, no time zone), to the
// microsecond. Each world has a Clock that reads the system's local time until a test or the
// console sets it; from then it runs on with the world's unscaled time, so stepping frames moves
// it too. Text form is ISO 8601 to whole seconds ("2026-12-23T12:35:10"), independent of any
// regional setting; a text that does not read back gives an error message, never an exception.
#include "platform/core/World.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using DateTime = std::chrono::local_time<std::chrono::microseconds>;

class Clock : public WorldService {
 public:
  explicit Clock(World& world) : world_(world) {}

  // The current world's clock; the system's local time when no world is current.
  static DateTime Now();
  static DateTime SystemNow();

  DateTime Read() const;
  void Set(DateTime at);
  void Advance(std::chrono::microseconds by);
  // Back to the system's local time.
  void Release() { setAt_.reset(); }
  bool overridden() const { return setAt_.has_value(); }

  // Below a second is dropped, as the stored form keeps whole seconds.
  static std::string ToIso(DateTime t);
  // Exactly YYYY-MM-DDTHH:MM:SS with a real date and time; else nullopt and, when asked, why.
  static std::optional<DateTime> ParseIso(std::string_view text, std::string* error = nullptr);

 private:
  World& world_;
  std::optional<DateTime> setAt_;  // the time set, at world unscaled time unscaledAtSet_
  double unscaledAtSet_ = 0;
};

}  // namespace Engine
