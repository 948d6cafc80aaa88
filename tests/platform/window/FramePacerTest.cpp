#include "platform/window/FramePacer.h"
#include "platform/window/WindowEvents.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct FrameCase {
  const char* what;
  std::vector<double> starts;  // when each frame begins
  double elapsed;              // the last frame's measured time
  double presentedAt;          // when the last frame was presented
  double wait;                 // how long the loop must then wait
};

class PacerCases : public ::testing::TestWithParam<FrameCase> {};

TEST_P(PacerCases, MeasuresTheFrameAndWaitsForTheNextSlot) {
  const FrameCase& c = GetParam();
  FramePacer pacer(50);  // 20 ms frames keep the numbers plain
  double elapsed = -1;
  for (double t : c.starts) elapsed = pacer.BeginFrame(t);
  EXPECT_NEAR(elapsed, c.elapsed, 1e-9) << c.what;
  EXPECT_NEAR(pacer.WaitAfter(c.presentedAt), c.wait, 1e-9) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PacerCases,
    ::testing::Values(
        FrameCase{"the first frame measures nothing and waits out its period", {1.0}, 0, 1.005, 0.015},
        FrameCase{"frames on time keep the schedule", {1.0, 1.02, 1.04}, 0.02, 1.045, 0.015},
        // Woken a little late: the next slot stays where it was, so the rate does not drift.
        FrameCase{"a slightly late start keeps the phase", {1.0, 1.025}, 0.025, 1.03, 0.01},
        // Two periods late: no burst of catch-up frames, the schedule starts again from now.
        FrameCase{"a long stall starts the schedule again", {1.0, 1.1}, 0.1, 1.1, 0.02},
        FrameCase{"a frame slower than its period does not wait", {1.0, 1.02}, 0.02, 1.07, 0},
        FrameCase{"a stall is stepped as a quarter second at most", {1.0, 4.0}, 0.25, 4.0, 0.02},
        FrameCase{"a clock that goes back measures no time", {1.0, 0.9}, 0, 0.9, 0.02}));

TEST(FramePacer, UnknownRefreshRateIsSixtyHertz) {
  for (double rate : {0.0, -5.0}) EXPECT_NEAR(FramePacer(rate).period(), 1.0 / 60, 1e-12);
  EXPECT_NEAR(FramePacer(144).period(), 1.0 / 144, 1e-12);
}

TEST(ScreenPixels, WindowPointsBecomeDrawablePixelsFromTheBottom) {
  struct Case {
    Vector2 point, window, drawable, expected;
  };
  const Case cases[] = {
      {{0, 0}, {540, 960}, {540, 960}, {0, 960}},          // top left
      {{540, 960}, {540, 960}, {540, 960}, {540, 0}},      // bottom right
      {{100, 200}, {540, 960}, {1080, 1920}, {200, 1520}},  // HiDPI: two pixels a point
      {{10, 10}, {0, 0}, {100, 100}, {10, 90}},            // a window without size yet
  };
  for (const Case& c : cases) {
    const Vector2 p = ToScreenPixels(c.point, c.window, c.drawable);
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
  }
}

}  // namespace
