/*
 * Moves colliders between world steps and compares the journal of reports that their listeners
 * write, line by line. The first tests cover enter and exit, pausing, contacts and order; the last
 * ones cover fast movers that could pass a wall between two frames. Positions are set by hand, so
 * a report depends on where the object stands when Step runs. The order in which colliders are
 * added matters, because it decides who hears first.
 */
#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"

#include <gtest/gtest.h>
#include <algorithm>

using namespace Engine;
using Lines = std::vector<std::string>;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Moves the object to each x in turn, one frame per position.
void MoveAlongX(World& w, Component& c, float from, float to, float step) {
  // The small margin keeps the last position in the loop despite the rounding that repeated adding
  // builds up.
  for (float x = from; x <= to + 1e-4f; x += step) {
    c.transform().SetPosition({x, 0, 0});
    w.Step(kFrame);
  }
}

}  // namespace

TEST(Reports, SphereThroughTwoTouchingBoxesEntersAThenBThenLeavesAThenB) {
  World w;
  ReportLog log;
  auto& a = AddBox(w, "A", {0, 0, 0});
  auto& b = AddBox(w, "B", {1, 0, 0});
  auto& ball = AddSphere(w, "ball", {-3, 0, 0});
  Listen(ball, log);
  Listen(a, log);
  Listen(b, log);
  w.Step(kFrame);  // the touching boxes do not overlap each other
  EXPECT_TRUE(log.lines.empty());
  // With radius 0.65 the ball meets A past x = -1.15 and B past -0.15, then leaves A past 1.15 and
  // B past 2.15. The boxes were added first, so each hears before the ball.
  MoveAlongX(w, ball, -3, 4, 0.1f);
  EXPECT_EQ(log.lines, (Lines{"A enter ball", "ball enter A", "B enter ball", "ball enter B", "A exit ball",
                              "ball exit A", "B exit ball", "ball exit B"}));
}

TEST(Reports, TakingAColliderOutMidOverlapGivesOneExitAtOnce) {
  const char* ways[] = {"disable the collider", "deactivate its object", "destroy its object", "destroy the collider"};
  // Each way gets a new scene with the ball already overlapping the wall. Two steps follow the
  // removal, so a repeated exit would show up as a third line.
  for (int way = 0; way < 4; ++way) {
    WallAndBall s({0.5f, 0, 0});
    World& w = s.w;
    ReportLog& log = s.log;
    auto& wall = s.wall;
    w.Step(kFrame);
    ASSERT_EQ(log.lines, (Lines{"ball enter wall"}));
    if (way == 0) wall.SetEnabled(false);
    if (way == 1) wall.gameObject().SetActive(false);
    if (way == 2) w.Destroy(&wall.gameObject());
    if (way == 3) w.Destroy(&wall);
    w.Step(kFrame);  // a destroyed one leaves at the end of this frame
    w.Step(kFrame);
    EXPECT_EQ(log.lines, (Lines{"ball enter wall", "ball exit wall"})) << ways[way];
    if (way == 0) {
      wall.SetEnabled(true);
      w.Step(kFrame);
      EXPECT_EQ(log.lines.back(), "ball enter wall") << "enabled again while still overlapping";
    }
  }
}

TEST(Reports, DisablingTheBallsOwnColliderTellsItsOtherComponents) {
  WallAndBall s({0.5f, 0, 0});
  s.w.Step(kFrame);
  s.ball.SetEnabled(false);
  // No step lies between the disabling and this check, so the exit must be delivered inside
  // SetEnabled, and to a listener on the same object as the disabled collider.
  EXPECT_EQ(s.log.lines, (Lines{"ball enter wall", "ball exit wall"}));
}

TEST(Reports, NothingIsReportedWhileTimeStandsStill) {
  WallAndBall s({-3, 0, 0});
  World& w = s.w;
  ReportLog& log = s.log;
  w.Step(kFrame);
  w.time.timeScale = 0;
  // The move into the wall happens while time is stopped. It is not lost: the first step with time
  // running reports it.
  s.ball.transform().SetPosition({0, 0, 0});
  w.Step(kFrame);
  w.Step(kFrame);
  EXPECT_TRUE(log.lines.empty());
  w.time.timeScale = 1;
  w.Step(kFrame);
  EXPECT_EQ(log.lines, (Lines{"ball enter wall"}));
}

TEST(Reports, SolidPairsGiveACollisionBeginWithContactPoints) {
  World w;
  ReportLog ballLog, wallLog;
  auto& wall = AddBox(w, "wall", {0, 0, 0}, {}, false);
  auto& ball = AddSphere(w, "ball", {-3, 0.2f, 0}, 0.65f, false);
  Listen(ball, ballLog);
  Listen(wall, wallLog);
  w.Step(kFrame);
  // The ball reaches to x = -0.35, which is 0.15 into the wall. The contact is expected on the
  // wall's face at the ball's height, (-0.5, 0.2).
  ball.transform().SetPosition({-1, 0.2f, 0});
  w.Step(kFrame);
  EXPECT_EQ(ballLog.lines, (Lines{"ball collide wall"}));
  EXPECT_EQ(wallLog.lines, (Lines{"wall collide ball"}));
  ASSERT_EQ(ballLog.contacts.size(), 1u);
  EXPECT_NEAR(ballLog.contacts[0].x, -0.5f, 1e-5f);
  EXPECT_NEAR(ballLog.contacts[0].y, 0.2f, 1e-5f);
  // Deeper in but still the same overlap, so no second begin.
  ball.transform().SetPosition({-0.9f, 0.2f, 0});
  w.Step(kFrame);
  EXPECT_EQ(ballLog.lines.size(), 1u) << "a begin is reported once";
  ball.transform().SetPosition({-3, 0.2f, 0});
  w.Step(kFrame);
  ball.transform().SetPosition({-1, 0.2f, 0});
  w.Step(kFrame);
  EXPECT_EQ(ballLog.lines, (Lines{"ball collide wall", "ball collide wall"}))
      << "parting is silent; meeting again is not";
}

TEST(Reports, OrderIsTheSameEveryRunExitsFirstThenByEnablingOrder) {
  // Each run builds its own world, so an order that hung on memory addresses could differ between
  // the two results.
  auto run = [] {
    World w;
    ReportLog log;
    std::vector<Collider*> all;
    // At 0.6 apart and turned by 30 degrees, neighbours overlap, but box0 and box2 do not: 1.2 *
    // cos 30 is about 1.04, more than the width of 1.
    for (int i = 0; i < 4; ++i) all.push_back(&AddBox(w, "box" + std::to_string(i), {i * 0.6f, 0, 0}, {0, 30, 0}));
    auto& late = AddSphere(w, "late", {5, 0, 0});
    // The two spheres swap places later, so that one frame holds both exits and enters.
    auto& early = AddSphere(w, "early", {1, 0, 0});
    for (Collider* c : all) Listen(*c, log);
    Listen(late, log);
    Listen(early, log);
    w.Step(kFrame);
    log.lines.push_back("--");
    late.transform().SetPosition({1, 0, 0});
    early.transform().SetPosition({5, 0, 0});
    w.Step(kFrame);
    return log.lines;
  };
  const Lines first = run();
  EXPECT_EQ(run(), first);
  // The boxes overlap each other and the first sphere; the earlier-enabled side hears first.
  ASSERT_GE(first.size(), 4u);
  EXPECT_EQ(Lines(first.begin(), first.begin() + 4),
            (Lines{"box0 enter box1", "box1 enter box0", "box0 enter early", "early enter box0"}));
  const auto dash = std::find(first.begin(), first.end(), "--");
  ASSERT_NE(dash, first.end());
  // Guards the dereference below in case the second frame reported nothing.
  ASSERT_NE(dash + 1, first.end());
  EXPECT_EQ(*(dash + 1), "box0 exit early");
  // Searching from the divider leaves out the enters of the first frame.
  const auto firstEnter =
      std::find_if(dash, first.end(), [](const std::string& s) { return s.find(" enter ") != s.npos; });
  EXPECT_TRUE(std::none_of(firstEnter, first.end(), [](const std::string& s) { return s.find(" exit ") != s.npos; }))
      << "exits come before enters";
  // Without any enter the check above would hold for an empty range and prove nothing.
  EXPECT_NE(firstEnter, first.end());
}

namespace {
class Breaker : public Component {
  BALTRIX_COMPONENT(Breaker)
 public:
  // Unlike Destroy, which waits for the end of the frame, this frees the object while the step is
  // still handing out reports.
  void OnTriggerEnter(Collider& other) override { world().DestroyImmediate(&other.gameObject()); }
};
}  // namespace

// The wall's own enter report would come after the ball's, whose handler frees the wall at once.
TEST(Reports, ReceiversThatDestroyWhatTheyTouchDoNotBreakTheStep) {
  World w;
  ReportLog log;
  // Added before the wall, which is what puts the ball's report first.
  auto& ball = AddSphere(w, "ball", {0.5f, 0, 0});
  ball.gameObject().AddComponent<Breaker>();
  auto& wall = AddBox(w, "wall", {0, 0, 0});
  Listen(wall, log);
  w.Step(kFrame);
  EXPECT_TRUE(log.lines.empty());
  // The pair must be forgotten along with the freed wall.
  EXPECT_TRUE(w.FindService<PhysicsScene>()->OverlappingPairs().empty());
}

// The fastest ball at the capped frame time, on paths that cross a 1-unit wall head-on, slanted,
// or only clip its corner: every one must be reported, whatever the frame phase.
TEST(Tunnelling, AFastBallNeverSkipsAThinWall) {
  // The last two paths overlap the wall by just 0.05. The corner lies 0.707 from the centre line
  // and the ball's path 1.307, against a reach of 0.707 + 0.65 = 1.357; for the end it is 1.1
  // against 1.15.
  struct Path {
    const char* name;
    float angleDegrees;  // from +x toward +z
    float offset;        // sideways from the wall's centre line
  } paths[] = {{"head-on", 0, 0},
               {"slanted", 40, 0},
               {"clipping a corner", 45, 0.5f * std::sqrt(2.0f) + 0.6f},
               {"grazing an end", 0, 1.1f}};
  constexpr float kSpeed = 40, kSlowFrame = 0.2f;  // well past the cap
  for (const Path& p : paths) {
    // Shifting the start by a tenth moves the places where frames land relative to the wall.
    for (float phase = 0; phase < 1.3f; phase += 0.1f) {
      const float a = p.angleDegrees * Deg2Rad;
      const Vector3 dir{std::cos(a), 0, std::sin(a)}, side{-dir.z, 0, dir.x};
      WallAndBall s(side * p.offset - dir * (6 + phase));
      World& w = s.w;
      ReportLog& log = s.log;
      auto& ball = s.ball;
      // This first step records the starting place and fills in deltaTime, which the loop reads.
      w.Step(kSlowFrame);
      for (int i = 0; i < 12; ++i) {
        // Uses the capped deltaTime, not kSlowFrame, so each move is as long as the speed allows
        // in one capped frame.
        ball.transform().SetPosition(ball.transform().position() + dir * (kSpeed * w.time.deltaTime));
        w.Step(kSlowFrame);
      }
      // Makes sure the ball is well past the wall, so that its exit is due.
      ASSERT_GT(ball.transform().position().x * dir.x + ball.transform().position().z * dir.z, 3) << p.name;
      EXPECT_EQ(log.lines, (Lines{"ball enter wall", "ball exit wall"})) << p.name << " phase " << phase;
    }
  }
}

TEST(Tunnelling, AJumpIsNotSwept) {
  // Both ends of the jump are clear of the wall. Ten units in 1/60 s is 600 per second, far above
  // the 40 of the test before, and must not be taken for a path.
  WallAndBall s({-5, 0, 0});
  s.w.Step(kFrame);
  s.ball.transform().SetPosition({5, 0, 0});  // put back on the start point, across the wall
  s.w.Step(kFrame);
  EXPECT_TRUE(s.log.lines.empty());
}
