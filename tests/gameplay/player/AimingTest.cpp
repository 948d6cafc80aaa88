// The aiming control: slow motion while the finger is down, the launch on release, and the
// points of the aiming line.
#include "tests/gameplay/player/BallWorld.h"

#include <algorithm>
#include <vector>

namespace Baltrix::testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;
constexpr float R = PlayerController::BallRadius;

class Aiming : public BallWorld {
 protected:
  Engine::InputService& input() { return world().Service<Engine::InputService>(); }
  // Radius of the joystick in pixels: half its 200-pixel background.
  static constexpr float Radius = 100;
};

TEST_F(Aiming, SlowMotionWhileTheFingerIsDownThenLaunchAlongTheDrag) {
  game().GameTimeScale = 0.9f;
  world().time.timeScale = 0.9f;
  StartRound();
  const Vector2 press{500, 800};
  input().PointerDown(0, press);
  Steps(1);
  EXPECT_FLOAT_EQ(world().time.timeScale, FloatingJoystick::AimingTimeScale);
  EXPECT_TRUE(Shown(joystick().background));
  EXPECT_EQ(joystick().backgroundPosition, press);
  input().PointerMove(0, press + Vector2(0, Radius));
  Steps(1);
  EXPECT_FLOAT_EQ(world().time.timeScale, FloatingJoystick::AimingTimeScale);
  EXPECT_FALSE(ball().MoveSwitch);
  input().PointerMove(0, press + Vector2(-Radius, 0));
  Steps(1);
  EXPECT_TRUE(Shown(ball().PathLineObject));
  input().PointerUp(0, press + Vector2(-Radius, 0));
  Steps(1);

  EXPECT_FLOAT_EQ(world().time.timeScale, 0.9f);
  EXPECT_FALSE(Shown(joystick().background));
  EXPECT_TRUE(ball().MoveSwitch);
  // Screen x drives world x, screen y world z.
  EXPECT_TRUE(Near(ball().Direction, {-1, 0, 0}));
  EXPECT_TRUE(Near(joystick().DirectionVector, {-1, 0, 0}));
  EXPECT_EQ(joystick().Horizontal(), 0);
}

TEST_F(Aiming, ReleaseInsideAWallVolumeOnlyRestoresTheTimeScale) {
  StartRound();
  ball().TriggerCounter = 1;
  input().Drag({500, 800}, {500 + Radius, 800});
  Steps(1);
  EXPECT_FALSE(ball().MoveSwitch);
  EXPECT_EQ(ball().Direction, Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(world().time.timeScale, game().GameTimeScale);
}

TEST_F(Aiming, ReleaseAtTheCentreLaunchesNothing) {
  StartRound();
  input().Drag({500, 800}, {500, 800});
  Steps(1);
  EXPECT_FALSE(ball().MoveSwitch);
  EXPECT_FLOAT_EQ(world().time.timeScale, game().GameTimeScale);
}

TEST_F(Aiming, NoSlowMotionOrLaunchWhileNoStageIsInPlay) {
  StartRound();
  game().IsPlaying = false;
  input().PointerDown(0, {500, 800});
  Steps(1);
  EXPECT_FLOAT_EQ(world().time.timeScale, 1);
  input().PointerMove(0, {500 + Radius, 800});
  input().PointerUp(0, {500 + Radius, 800});
  Steps(1);
  EXPECT_FALSE(ball().MoveSwitch);
}

// Points of the line from b = (0, R, 0) for input (h, 0) with a wall whose face is `face` away,
// and behind the ball another whose face is at x = `behind`.
struct LineCase {
  const char* name;
  float h;
  float face;  // 0: no wall
  int hitIndex;
  std::vector<float> xs;
  float behind = 0;  // 0: no wall
};

class AimingLine : public Aiming, public ::testing::WithParamInterface<LineCase> {};

TEST_P(AimingLine, PointsFollowTheAimAndItsReflection) {
  const LineCase& c = GetParam();
  if (c.face > 0) Wall(c.face + 0.5f, 0);
  if (c.behind < 0) Wall(c.behind - 0.5f, 0);
  StartRound();
  input().PointerDown(0, {500, 800});
  // The line shows from the first drag off the centre.
  input().PointerMove(0, {500 + c.h * Radius, 800});
  Steps(1);
  ASSERT_TRUE(Shown(ball().PathLineObject));

  if (c.face > 0) {
    EXPECT_EQ(joystick().HitIndex, c.hitIndex);
  }
  const std::vector<Vector3>& points = ball().PathLine->positions;
  ASSERT_EQ(points.size(), c.xs.size());
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(Near(points[i], {c.xs[i], R, 0})) << "point " << i;
}

std::vector<float> Reflected(float face, int hitIndex, float behind = -1e9f) {
  // Back from the wall, over 20 * (10 - hitIndex) / 10 in the remaining steps, none past the
  // wall behind.
  std::vector<float> xs(10);
  for (int i = 0; i < hitIndex; ++i) xs[i] = face * static_cast<float>(i) / static_cast<float>(hitIndex);
  const float back = 20.0f * static_cast<float>(10 - hitIndex) / 10.0f;
  for (int i = hitIndex; i < 10; ++i)
    xs[i] = std::max(face - back * static_cast<float>(i - hitIndex) / static_cast<float>(10 - hitIndex - 1), behind);
  return xs;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AimingLine,
    ::testing::Values(
        // Ends one step short of b + (h * 20, 0, 0).
        LineCase{"NoHitHalfInput", 0.5f, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // 9 * 4.5 / 20 = 2.025 gives point 2.
        LineCase{"Hit", 1, 4.5f, 2, Reflected(4.5f, 2)},
        // 9 * 10 / 20 = 4.5 goes to the even 4.
        LineCase{"HitHalfwayGoesToEven", 1, 10, 4, Reflected(10, 4)},
        // 16 units back from 4.5 would pass the wall whose face is at -3: the rest waits there.
        LineCase{"ReflectionStopsAtTheNextWall", 1, 4.5f, 2, Reflected(4.5f, 2, -3), -3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Baltrix::testing
