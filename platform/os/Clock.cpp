/*
 * Supplies local wall-clock time, from the system or from a set moment that advances with the
 * world's unscaled time, and converts it to and from text. The static entry point goes through the
 * current world's clock, so setting that clock changes what its callers see. Setting stores a
 * pair, the date and the unscaled time it was set at, and reading adds the time elapsed since.
 */
#include "platform/os/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace Engine {

using namespace std::chrono;

DateTime Clock::Now() {
  World* w = World::Current();
  return w ? w->Service<Clock>().Read() : SystemNow();
}

DateTime Clock::SystemNow() {
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&secs, &tm);
  // The calendar fields stop at whole seconds, so the fraction is taken from the original time
  // point; it is negative before 1970 and then counts as 0.
  const auto micros = duration_cast<microseconds>(now.time_since_epoch()) % seconds(1);
  const local_days day{year{tm.tm_year + 1900} / month(static_cast<unsigned>(tm.tm_mon + 1)) /
                       static_cast<unsigned>(tm.tm_mday)};
  return day + hours(tm.tm_hour) + minutes(tm.tm_min) + seconds(tm.tm_sec) + (micros < 0us ? 0us : micros);
}

DateTime Clock::Read() const {
  if (!setAt_) return SystemNow();
  // Set at unscaled time 10.0 and read at 12.5, this gives 2.5 s, so 2,500,000 microseconds are
  // added.
  const double since = world_.time.unscaledTime - unscaledAtSet_;
  return *setAt_ + microseconds(std::llround(since * 1e6));
}

void Clock::Set(DateTime at) {
  setAt_ = at;
  unscaledAtSet_ = world_.time.unscaledTime;
}

// Also pins a clock that was following the system: it counts as overridden afterwards.
void Clock::Advance(microseconds by) { Set(Read() + by); }

std::string Clock::ToIso(DateTime t) {
  // Rounding down, not towards zero, keeps the time of day non-negative for dates before 1970.
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss hms{floor<seconds>(t - day)};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02ld:%02ld:%02ld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long>(hms.hours().count()), static_cast<long>(hms.minutes().count()),
                static_cast<long>(hms.seconds().count()));
  return buf;
}

std::optional<DateTime> Clock::ParseIso(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<DateTime> {
    if (error) *error = "not a date and time (" + why + "): \"" + std::string(text) + "\"";
    return std::nullopt;
  };
  // Positions of the digits and of the separators in "YYYY-MM-DDTHH:MM:SS".
  constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd";
  // The length is checked first so that the loop below can index both strings alike.
  if (text.size() != shape.size()) return fail("expected YYYY-MM-DDTHH:MM:SS");
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const bool ok = shape[i] == 'd' ? text[i] >= '0' && text[i] <= '9' : text[i] == shape[i];
    if (!ok) return fail("expected YYYY-MM-DDTHH:MM:SS");
  }
  auto number = [&](std::size_t at, std::size_t len) {
    int n = 0;
    for (std::size_t i = at; i < at + len; ++i) n = n * 10 + (text[i] - '0');
    return n;
  };
  const year_month_day ymd{year{number(0, 4)}, month(static_cast<unsigned>(number(5, 2))),
                           day(static_cast<unsigned>(number(8, 2)))};
  // Digits in the right places can still name no day, such as 2026-02-30.
  if (!ymd.ok()) return fail("no such date");
  const int h = number(11, 2), m = number(14, 2), s = number(17, 2);
  if (h > 23 || m > 59 || s > 59) return fail("no such time of day");
  return local_days{ymd} + hours(h) + minutes(m) + seconds(s);
}

}  // namespace Engine
