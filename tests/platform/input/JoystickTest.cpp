/*
 * Drives the on-screen joystick in two ways: pointer handlers called directly on a bare component,
 * which isolates the arithmetic, and presses sent through InputService, which also covers delivery
 * to the right component. In the second way each input call is followed by a world step before the
 * result is read. A small subclass shows how the press handler can be overridden to move the pad
 * under the finger.
 */
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/input/Joystick.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The phase says Drag even where the event goes straight to OnPointerDown, since the test picks
// the handler itself.
PointerEvent At(Vector2 p) { return {PointerPhase::Drag, 0, p, p, {0, 0}}; }

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

// Goes where the finger goes down, then reads drags from there, as the game's aiming pad does.
class FloatingPad : public Joystick {
  BALTRIX_COMPONENT(FloatingPad)
 public:
  // The background has to move first, because the base handler measures the finger against it. The
  // base release then recentres the handle, yet later drags must still be read.
  void OnPointerDown(const PointerEvent& e) override {
    backgroundPosition = e.position;
    Joystick::OnPointerDown(e);
    Joystick::OnPointerUp(e);
  }
};

}  // namespace

// Radius is half the size times the canvas scale: a 200 wide pad at scale 1 has 100, so a finger
// 50 to the right gives 0.5. Input past the dead zone is not rescaled: 11 down gives -0.11, not a
// value counted from 0.1.
TEST(Joystick, InputIsTheOffsetOverTheRadiusCutToOneAndZeroInTheDeadZone) {
  struct Case {
    const char* what;
    Vector2 size;
    float canvasScale;
    Vector2 finger;
    Vector2 input;
  };
  const Case cases[] = {
      {"half way right", {200, 200}, 1, {550, 500}, {0.5f, 0}},
      {"inside the dead zone", {200, 200}, 1, {505, 505}, {0, 0}},
      {"just past the dead zone", {200, 200}, 1, {500, 489}, {0, -0.11f}},
      {"beyond the rim, cut to one", {200, 200}, 1, {800, 500}, {1, 0}},
      {"diagonal beyond the rim", {200, 200}, 1, {600, 600}, {0.70710677f, 0.70710677f}},
      {"down and left", {200, 200}, 1, {440, 420}, {-0.6f, -0.8f}},
      {"a scaled canvas has a wider radius", {200, 200}, 2, {600, 500}, {0.5f, 0}},
      {"each axis over its own radius", {200, 100}, 1, {550, 525}, {0.5f, 0.5f}},
      {"a background without size gives nothing", {0, 200}, 1, {600, 500}, {0, 0}},
  };
  for (const Case& c : cases) {
    World w;
    auto& stick = w.CreateGameObject("stick").AddComponent<Joystick>();
    stick.backgroundPosition = {500, 500};
    stick.backgroundSize = c.size;
    stick.canvasScale = c.canvasScale;
    stick.deadZone = 0.1f;
    stick.handleRange = 0.5f;
    stick.OnPointerDown(At(c.finger));
    ExpectNear(stick.Direction(), c.input, c.what);
    // handleRange shortens the handle's travel but not the input: full input to the right puts the
    // handle at 500 + 1 * 100 * 0.5 = 550.
    ExpectNear(stick.handlePosition(), Vector2{500, 500} + c.input * stick.radius() * 0.5f, c.what);
  }
}

TEST(Joystick, ReleaseRecentresAndTheFloatingPadStartsWhereTheFingerGoesDown) {
  World w;
  InputService& input = w.Service<InputService>();
  auto& plain = w.CreateGameObject("plain").AddComponent<Joystick>();
  plain.backgroundPosition = {540, 300};
  input.PointerDown(0, {640, 300});
  w.Step(kFrame);
  // The size is left at its default, whose radius is expected to be 128.
  EXPECT_EQ(plain.Horizontal(), 100.0f / 128.0f);
  input.PointerUp(0, {700, 400});
  w.Step(kFrame);
  EXPECT_EQ(plain.Direction(), Vector2(0, 0));
  EXPECT_EQ(plain.handlePosition(), plain.backgroundPosition);

  auto& pad = w.CreateGameObject("pad").AddComponent<FloatingPad>();  // on top of the plain one
  input.PointerDown(0, {200, 1500});
  w.Step(kFrame);
  EXPECT_EQ(pad.backgroundPosition, Vector2(200, 1500));
  EXPECT_EQ(pad.Direction(), Vector2(0, 0)) << "the press itself gives no input";
  input.PointerMove(0, {200, 1564});
  w.Step(kFrame);
  // 64 up from the press point over a radius of 128 is 0.5.
  EXPECT_EQ(pad.Direction(), Vector2(0, 0.5f));
  EXPECT_EQ(plain.Direction(), Vector2(0, 0));
  input.PointerUp(0, {200, 1564});
  w.Step(kFrame);
  EXPECT_EQ(pad.Direction(), Vector2(0, 0));
}
