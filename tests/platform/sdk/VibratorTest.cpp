// A world's vibrator on the recording backend: pulses pass through as asked, patterns play on
// real time with the phone vibrator's meaning, and a new request or a cancel ends a pattern.
#include "platform/core/Log.h"
#include "platform/core/RecentRecord.h"
#include "platform/core/World.h"
#include "platform/sdk/HeadlessVibrationBackend.h"
#include "platform/sdk/Vibrator.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Seconds per frame, so 10 ms of pattern time pass with each step.
constexpr float Tick = 1.0f / 100.0f;
constexpr VibrationCall::Kind Pulse = VibrationCall::Kind::Pulse;
constexpr VibrationCall::Kind Stop = VibrationCall::Kind::Stop;

class VibratorTest : public ::testing::Test {
 protected:
  // The echo setting is changed through a static call rather than on the world, so the destructor
  // switches it back on for tests that follow.
  VibratorTest() { Debug::SetEcho(false); }
  ~VibratorTest() override { Debug::SetEcho(true); }
  Vibrator& vibrator() { return world.Service<Vibrator>(); }
  std::vector<VibrationCall>& calls() { return vibrator().headless()->calls; }
  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest frame count: 0.12 s gives 12 steps, even if the float
    // division lands just under 12.
    for (int i = 0; i < static_cast<int>(s / Tick + 0.5f); ++i) world.Step(Tick);
  }
  World world;
};

TEST_F(VibratorTest, PulsesPassThroughAndNothingClaimsAVibrator) {
  // The last length does not fit in 32 bits, so it would arrive changed if any step narrowed it.
  for (std::int64_t ms : {20LL, 0LL, -5LL, 5000000000LL}) vibrator().Vibrate(ms);
  EXPECT_EQ(calls(), (std::vector<VibrationCall>{{Pulse, 20}, {Pulse, 0}, {Pulse, -5}, {Pulse, 5000000000}}));
  EXPECT_FALSE(vibrator().HasVibrator());
}

TEST_F(VibratorTest, TheRecordKeepsTheLatestCallsOnly) {
  // Ten times the limit forces the record to shed old calls; kept and dropped ones must still add
  // up to this total.
  const std::int64_t pulses = 10 * kRecentRecordLimit;
  for (std::int64_t ms = 1; ms <= pulses; ++ms) vibrator().Vibrate(ms);
  EXPECT_LT(calls().size(), 2 * kRecentRecordLimit);
  EXPECT_EQ(calls().size() + vibrator().headless()->dropped, static_cast<std::size_t>(pulses));
  EXPECT_EQ(calls().back(), (VibrationCall{Pulse, pulses}));
}

TEST_F(VibratorTest, PatternsPlayOffThenOnAndRepeatFromTheirIndex) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> pattern;
    std::int32_t repeat;
    float seconds;  // of frames after the call
    std::vector<VibrationCall> pulses;
    bool stillPlaying;
  };
  // Entries alternate off and on, in milliseconds. In {0, 100, 50, 200} the second pulse is due at
  // 150 ms, so 0.12 s of frames shows only the first. {0, 100, 100} repeating from index 1 pulses
  // at 0, 200 and 400 ms, which makes three by 0.45 s.
  const Case cases[] = {
      {"once", {0, 100, 50, 200}, -1, 0.5f, {{Pulse, 100}, {Pulse, 200}}, false},
      {"the second pulse not yet due", {0, 100, 50, 200}, -1, 0.12f, {{Pulse, 100}}, true},
      {"a wait first", {300, 40}, -1, 0.25f, {}, true},
      {"repeat from the first pulse", {0, 100, 100}, 1, 0.45f, {{Pulse, 100}, {Pulse, 100}, {Pulse, 100}}, true},
      {"negative lengths count as zero", {-50, 30}, -1, 0.1f, {{Pulse, 30}}, false},
      {"a repeat taking no time plays once", {0, 0}, 0, 0.1f, {{Pulse, 0}}, false},
      {"repeat index past the end is refused", {0, 100}, 2, 0.3f, {}, false},
      {"repeat index below -1 is refused", {0, 100}, -2, 0.3f, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cancel comes before the clear because ending a pattern can itself record a Stop, which would
    // otherwise show up in this case's calls.
    vibrator().Cancel();
    calls().clear();
    vibrator().Vibrate(c.pattern, c.repeat);
    Seconds(c.seconds);
    EXPECT_EQ(calls(), c.pulses);
    EXPECT_EQ(vibrator().playingPattern(), c.stillPlaying);
  }
}

TEST_F(VibratorTest, APulseOrACancelEndsARunningPattern) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancel" : "pulse");
    calls().clear();
    // With no wait in front, the first pulse goes out inside this call, before any frame is
    // stepped. Index 0 makes the pattern repeat, so a pattern that survived would add more pulses
    // during the half second below.
    vibrator().Vibrate({0, 50, 50}, 0);
    if (cancel)
      vibrator().Cancel();
    else
      vibrator().Vibrate(20);
    Seconds(0.5f);
    EXPECT_EQ(calls(), (std::vector<VibrationCall>{{Pulse, 50}, cancel ? VibrationCall{Stop, 0} : VibrationCall{Pulse, 20}}));
  }
}

}  // namespace
}  // namespace Engine
