#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 32.0f;

// Moves its object along +x at 1 unit per second of game time.
class Mover : public Component {
  BALTRIX_COMPONENT(Mover)
 public:
  void Update() override { transform().Translate({world().time.deltaTime, 0, 0}, Space::World); }
};

}  // namespace

TEST(TrailRenderer, TakesPointsAfterMovesAndDropsOldOnes) {
  World w;
  GameObject& bullet = w.CreateGameObject("bullet");
  bullet.AddComponent<Mover>();
  auto& trail = bullet.AddComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.1f;

  // One frame moves 1/32: a point on the first frame, then on every fourth (4/32 >= 0.1).
  for (int i = 0; i < 9; ++i) w.Step(kFrame);
  ASSERT_EQ(trail.positionCount(), 3);
  EXPECT_EQ(trail.GetPosition(0).x, 1 * kFrame) << "taken after the frame's move";
  EXPECT_EQ(trail.GetPosition(2).x, 9 * kFrame);
  for (int i = 0; i < 32; ++i) w.Step(kFrame);
  // Frame 41: the points of frames 29..41 are younger than half a second.
  ASSERT_EQ(trail.positionCount(), 4);
  EXPECT_EQ(trail.GetPosition(0).x, 29 * kFrame);

  trail.emitting = false;
  for (int i = 0; i < 32; ++i) w.Step(kFrame);
  EXPECT_EQ(trail.positionCount(), 0);

  trail.emitting = true;
  w.Step(kFrame);
  EXPECT_EQ(trail.positionCount(), 1);
  trail.SetEnabled(false);
  EXPECT_EQ(trail.positionCount(), 0) << "a disabled trail leaves no streak behind";
}

TEST(LineRenderer, PositionsOutsideTheLineAreRefused) {
  Debug::SetEcho(false);
  World w;
  auto& line = w.CreateGameObject("PathLine").AddComponent<LineRenderer>();
  line.SetPositionCount(10);
  line.SetPosition(9, {1, 2, 3});
  LogCapture log;
  line.SetPosition(10, {4, 5, 6});
  EXPECT_EQ(line.GetPosition(-1), Vec3::zero);
  EXPECT_EQ(line.GetPosition(9), Vector3(1, 2, 3));
  EXPECT_EQ(line.positionCount(), 10);
  EXPECT_TRUE(log.Contains("position 10 of 10 does not exist", LogLevel::Error));
}
