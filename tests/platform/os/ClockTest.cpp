/*
 * Checks the text form of the clock in both directions, then the world's clock service. Text is
 * parsed to a time point and written back, and bad text must fail with a message that names the
 * reason. The service test is one running sequence, so each expected time builds on the steps
 * before it.
 */
#include "platform/os/Clock.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace std::chrono_literals;

TEST(ClockText, ReadsBackWhatItWrites) {
  // Covers a leap day and the first and last four-digit years.
  for (const char* text : {"2026-12-23T12:35:10", "2024-02-29T00:00:00", "0001-01-01T23:59:59", "9999-12-31T00:00:09"}) {
    std::string error;
    const auto t = Clock::ParseIso(text, &error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(Clock::ToIso(*t), text);
  }
  // Below a second is not kept.
  const auto t = *Clock::ParseIso("2026-12-23T12:35:10");
  // Fractions are cut, not rounded: even 0.999999 s more keeps second 10.
  EXPECT_EQ(Clock::ToIso(t + 999999us), "2026-12-23T12:35:10");
}

TEST(ClockText, RejectsWhatIsNotADateAndTime) {
  struct Case {
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"", "expected"},
      {"2026-12-23 12:35:10", "expected"},
      {"2026-12-23T12:35", "expected"},
      {"2026-12-23T12:35:10Z", "expected"},
      {"12/23/2026 12:35:10 PM", "expected"},
      {"2026-1a-23T12:35:10", "expected"},
      {"2026-13-01T00:00:00", "no such date"},
      {"2025-02-29T00:00:00", "no such date"},
      {"2026-12-00T00:00:00", "no such date"},
      {"2026-12-23T24:00:00", "no such time"},
      {"2026-12-23T12:60:00", "no such time"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Clock::ParseIso(c.text, &error)) << c.text;
    // The reason need only occur somewhere in the message. Wrong layout and impossible values are
    // told apart.
    EXPECT_NE(error.find(c.why), std::string::npos) << c.text << ": " << error;
  }
}

TEST(WorldClock, SetTimeRunsOnWithTheWorldAndCanBeAdvanced) {
  World w;
  Clock& clock = w.Service<Clock>();
  EXPECT_FALSE(clock.overridden());
  clock.Set(*Clock::ParseIso("2026-12-23T12:00:00"));
  // 90 frames of 1/60 s make 1.5 s, which prints as second 01; the next check finds the remaining
  // half, with slack for float frame times.
  for (int i = 0; i < 90; ++i) w.Step(1.0f / 60.0f);
  EXPECT_EQ(Clock::ToIso(Clock::Now()), "2026-12-23T12:00:01");
  EXPECT_NEAR((Clock::Now() - *Clock::ParseIso("2026-12-23T12:00:01")) / 1.0s, 0.5, 1e-3);
  clock.Advance(600s);
  EXPECT_EQ(Clock::ToIso(clock.Read()), "2026-12-23T12:10:01");
  // Game time scale does not touch the wall clock.
  w.time.timeScale = 0;
  // The clock stood at 12:10:01.5, so a whole second more gives 02.5, printed as 02.
  w.Step(1.0f);
  EXPECT_EQ(Clock::ToIso(clock.Read()), "2026-12-23T12:10:02");
  clock.Release();
  // After Release the clock follows the system again; the slack covers the time between the two
  // reads.
  EXPECT_LT(std::chrono::abs(clock.Read() - Clock::SystemNow()), 5s);
}
