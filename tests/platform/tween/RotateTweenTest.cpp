#include "TweenWorld.h"

using namespace Engine;

namespace {
using Rotation = TweenWorld;

// Degrees between two rotations.
float Apart(const Quaternion& a, const Quaternion& b) {
  return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))) * Rad2Deg;
}

void ExpectRotation(const Quaternion& actual, const Quaternion& expected, const std::string& what) {
  EXPECT_LT(Apart(actual, expected), 0.05f) << what << ": got " << EulerAngles(actual).x << ", "
                                            << EulerAngles(actual).y << ", " << EulerAngles(actual).z;
}
}  // namespace

TEST_F(Rotation, EndlessIncrementalQuarterTurnKeepsTurningOneWay) {
  // 90 degrees a second about y, from rest, in every rotate mode: the yaw only ever grows.
  for (RotateMode mode : {RotateMode::Fast, RotateMode::FastBeyond360, RotateMode::WorldAxisAdd,
                          RotateMode::LocalAxisAdd}) {
    World w;
    Transform& t = w.CreateGameObject("icon").transform();
    Tweener h = Tweens::LocalRotate(t, {0, 90, 0}, 1, mode).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    for (int frame = 1; frame <= 32 * 9; ++frame) {
      w.Step(kFrame);
      if (frame % 8 == 0)
        ExpectRotation(t.localRotation(), Euler({0, 90.0f * frame * kFrame, 0}),
                       "mode " + std::to_string(static_cast<int>(mode)) + " frame " + std::to_string(frame));
    }
    EXPECT_TRUE(h.IsActive());
  }
}

TEST_F(Rotation, ModesFindTheirWayToTheTarget) {
  // From rest, linear over 1 s, read half way.
  struct Case {
    RotateMode mode;
    Vector3 to;
    float yawHalfWay;
    float yawAtEnd;
  };
  const Case cases[] = {
      {RotateMode::Fast, {0, 270, 0}, 315, 270},          // the short way: back through 315
      {RotateMode::FastBeyond360, {0, 270, 0}, 135, 270},  // the long way round
      {RotateMode::Fast, {0, 360, 0}, 0, 0},               // nothing to turn
      {RotateMode::FastBeyond360, {0, 360, 0}, 180, 0},    // a full turn
      {RotateMode::WorldAxisAdd, {0, 450, 0}, 225, 90},    // an added turn and a quarter
  };
  for (const Case& c : cases) {
    World w;
    Transform& t = w.CreateGameObject("o").transform();
    Tweens::Rotate(t, c.to, 1, c.mode).SetEase(Ease::Linear);
    for (int i = 0; i < 16; ++i) w.Step(kFrame);
    const std::string what = "mode " + std::to_string(static_cast<int>(c.mode)) + " to " + std::to_string(c.to.y);
    ExpectRotation(t.rotation(), Euler({0, c.yawHalfWay, 0}), what);
    for (int i = 0; i < 16; ++i) w.Step(kFrame);
    ExpectRotation(t.rotation(), Euler({0, c.yawAtEnd, 0}), what);
  }
}

TEST_F(Rotation, EndlessFullTurnRestartsFromRest) {
  // The laser head: local yaw 0 to 360 in 2 s, restarting, at 180 degrees a second.
  Transform& head = world.CreateGameObject("head", &tf).transform();
  tf.SetEulerAngles({0, 30, 0});
  Tweens::LocalRotate(head, {0, 360, 0}, 2, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Restart);
  for (int frame = 1; frame <= 32 * 5; ++frame) {
    world.Step(kFrame);
    ExpectRotation(head.localRotation(), Euler({0, 180.0f * frame * kFrame, 0}), std::to_string(frame));
  }
}

TEST_F(Rotation, AddModesTurnAboutWorldOrOwnAxes) {
  // A rolled object given a quarter yaw: about the world's up its nose swings to +x, about its
  // own up (which lies along -x after the roll) the nose tips up.
  struct Case {
    RotateMode mode;
    Vector3 forward;
  };
  for (const Case c : {Case{RotateMode::WorldAxisAdd, {1, 0, 0}}, Case{RotateMode::LocalAxisAdd, {0, 1, 0}}}) {
    World w;
    Transform& t = w.CreateGameObject("o").transform();
    t.SetEulerAngles({0, 0, 90});
    Tweens::Rotate(t, {0, 90, 0}, 1, c.mode).SetEase(Ease::Linear);
    for (int i = 0; i < 32; ++i) w.Step(kFrame);
    const Vector3 f = t.forward();
    EXPECT_NEAR(Distance(f, c.forward), 0, 1e-4f) << static_cast<int>(c.mode) << ": " << f.x << ", " << f.y << ", " << f.z;
  }
}

TEST_F(Rotation, LocalTweenAddsAboutTheWorldAxesUnderATurnedParent) {
  Transform& child = world.CreateGameObject("child", &tf).transform();
  tf.SetEulerAngles({0, 90, 0});  // the child's nose points along +x
  Tweens::LocalRotate(child, {0, 0, 90}, 1, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
  Run(1);
  // A quarter turn about the world's forward lifts the nose from +x to +y.
  EXPECT_NEAR(Distance(child.forward(), {0, 1, 0}), 0, 1e-4f);
}

TEST_F(Rotation, SwingingNeedleGoesBackAndForth) {
  // A roulette needle at yaw 180 swinging between -45 and 45 degrees of roll, sine in-out.
  tf.SetLocalEulerAngles({0, 180, -45});
  Tweens::LocalRotate(tf, {0, 180, 45}, 0.8f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  struct Sample {
    float at;
    float roll;
  };
  float clock = 0;
  for (const Sample s : {Sample{0.40625f, 1.10436f}, Sample{0.8125f, 44.94580f}, Sample{1.59375f, -44.98645f}}) {
    for (; clock < s.at; clock += kFrame) world.Step(kFrame);
    ExpectRotation(tf.localRotation(), Euler({0, 180, s.roll}), std::to_string(s.at));
  }
}
