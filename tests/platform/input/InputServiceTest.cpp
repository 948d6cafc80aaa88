/*
 * Feeds pointer reports to the InputService and checks which handler receives them, in what order
 * and with what positions. Reports are queued when made and handed out in the next Step. A press
 * picks a handler, which then holds that pointer until the release or until it is disabled. Probe
 * registers itself in OnEnable and leaves in OnDisable, so enabling a component decides whether it
 * can be picked.
 */
#include "platform/core/World.h"
#include "platform/input/InputService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes what reaches it; takes only pointers that go down above `floor`.
class Probe : public Component, public PointerHandler {
  BALTRIX_COMPONENT(Probe)
 public:
  float floor = 0;
  std::vector<std::string> seen;
  std::vector<PointerEvent> events;

  // With the default floor of 0, a press at any y from 0 up is taken.
  bool AcceptsPointer(const PointerEvent& e) const override { return e.position.y >= floor; }
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
  void OnEnable() override { world().Service<InputService>().AddHandler(*this, *this); }
  void OnDisable() override { world().Service<InputService>().RemoveHandler(*this); }

 private:
  void Note(const char* what, const PointerEvent& e) {
    seen.push_back(std::string(what) + std::to_string(e.pointerId));
    events.push_back(e);
  }
};

using Seen = std::vector<std::string>;

class Pointers : public ::testing::Test {
 protected:
  // Must stay the first member: the others are initialised from it, in the order declared. "above"
  // is registered after "below" and is therefore the topmost.
  World world;
  InputService& input = world.Service<InputService>();
  Probe& below = world.CreateGameObject("below").AddComponent<Probe>();
  Probe& above = world.CreateGameObject("above").AddComponent<Probe>();
};

}  // namespace

TEST_F(Pointers, ReportsArriveNextFrameInOrderAndFollowThePress) {
  // Makes "above" refuse the press at y = 100, which then falls through to "below".
  above.floor = 1000;
  input.PointerMove(0, {10, 10});  // not down: dropped
  input.PointerDown(0, {100, 100});
  input.PointerDown(0, {120, 120});  // already down: dropped
  EXPECT_TRUE(below.seen.empty()) << "nothing before the next frame";
  input.PointerMove(0, {100, 1500});
  input.PointerUp(0, {110, 1600});
  input.PointerUp(0, {110, 1600});
  world.Step(kFrame);

  EXPECT_EQ(below.seen, (Seen{"down0", "drag0", "up0"})) << "the drag into the upper half stays with the press";
  EXPECT_TRUE(above.seen.empty());
  EXPECT_EQ(below.events[1].pressPosition, Vector2(100, 100));
  // Measured from the accepted press: 1500 - 100 = 1400. The dropped second press at (120, 120)
  // leaves no trace.
  EXPECT_EQ(below.events[1].delta, Vector2(0, 1400));
  // From the last drag, not from the press: (110, 1600) - (100, 1500).
  EXPECT_EQ(below.events[2].delta, Vector2(10, 100));
}

TEST_F(Pointers, APressGoesToTheTopmostFreeHandlerThatTakesIt) {
  input.PointerDown(0, {100, 100});
  input.PointerDown(1, {200, 200});  // "above" holds pointer 0: the next free one takes it
  input.PointerDown(2, {300, 300});  // both busy: nobody
  world.Step(kFrame);
  EXPECT_EQ(above.seen, (Seen{"down0"}));
  EXPECT_EQ(below.seen, (Seen{"down1"}));

  above.SetEnabled(false);  // loses its pointer without a release
  input.PointerUp(0, {100, 100});
  // Finds no taker, with "above" disabled and "below" still holding pointer 1.
  input.PointerDown(3, {100, 100});
  world.Step(kFrame);
  EXPECT_EQ(above.seen, (Seen{"down0"}));
  EXPECT_EQ(below.seen, (Seen{"down1"})) << "below still holds pointer 1";

  input.PointerUp(1, {0, 0});
  world.Destroy(&below.gameObject());
  // Queues a press, two drags and a release under pointer id -1.
  input.Drag({5, 5}, {25, 5}, 2);
  // Enabled after the drag was queued but before the step: handlers are picked when the reports
  // are handed out.
  above.SetEnabled(true);
  world.Step(kFrame);
  EXPECT_EQ(above.seen, (Seen{"down0", "down-1", "drag-1", "drag-1", "up-1"}));
  EXPECT_EQ(above.events.back().position, Vector2(25, 5));
}
