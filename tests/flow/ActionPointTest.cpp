// Action points caught up from the stored start of the running recharge period.
#include "GameScene.h"

#include "platform/os/Clock.h"

namespace Baltrix::testing {
namespace {

using Engine::Clock;

// Starts the scene before writing to the tables, so that loading cannot replace the test's values:
// a point every 600 seconds up to a maximum of 5. The expected times in the tests follow from
// these two numbers.
class ActionPoints : public GameScene {
 protected:
  ActionPoints() {
    Start();
    tables().Config_Property.ACTION_POINT_CHARGE_TIME = 600;
    tables().Config_Property.ACTION_POINT_MAX = 5;
  }
  // The parsed time is dereferenced unchecked, so the text must be a readable ISO time.
  void At(const char* iso) { world().Service<Clock>().Set(*Clock::ParseIso(iso)); }
  bool Saved() { return prefs().HasKey(GameManager::KeyActionPoint); }
};

TEST_F(ActionPoints, PeriodsAreCaughtUpOneByOne) {
  struct Case {
    int points;
    const char* now;
    const char* result;
    int pointsAfter;
    const char* startAfter;
    bool saved;
  };
  // From 12:00:00 to 12:35:10 are 2110 seconds, three full periods. With 3 points, two periods
  // reach the maximum and the start stops at 12:20; with 2 points all three are used and it stops
  // at 12:30. At 12:15:01 one period is used up and 301 seconds of the next have run, leaving 299,
  // or 04 : 59. Nothing is saved unless a point was added, and 7 points are not cut down to 5.
  const Case cases[] = {
      {3, "2026-12-23T12:35:10", "FULL", 5, "2026-12-23T12:20:00", true},
      {2, "2026-12-23T12:35:10", "FULL", 5, "2026-12-23T12:30:00", true},
      {2, "2026-12-23T12:15:01", "CHARGING... 04 : 59", 3, "2026-12-23T12:10:00", true},
      {4, "2026-12-23T12:09:59", "CHARGING... 00 : 01", 4, "2026-12-23T12:00:00", false},
      {4, "2026-12-23T11:00:00", "CHARGING... 10 : 00", 4, "2026-12-23T12:00:00", false},  // clock set back
      {5, "2026-12-23T13:00:00", "FULL", 5, "2026-12-23T12:00:00", false},
      {7, "2026-12-23T13:00:00", "FULL", 7, "2026-12-23T12:00:00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.now) + " from " + std::to_string(c.points));
    // Saved() asks whether the key exists, so a key written by the previous case would pass for a
    // save of this one.
    prefs().DeleteAll();
    game().Player_Action_Point = c.points;
    game().AP_ChargingStartTime = "2026-12-23T12:00:00";
    At(c.now);
    EXPECT_EQ(game().GetActionPointRemainsTime(), c.result);
    EXPECT_EQ(game().Player_Action_Point, c.pointsAfter);
    EXPECT_EQ(game().AP_ChargingStartTime, c.startAfter);
    EXPECT_EQ(Saved(), c.saved);
  }
}

TEST_F(ActionPoints, PollingEverySecondAfterAPointAddsTheNextOnlyAFullPeriodLater) {
  game().Player_Action_Point = 2;
  game().AP_ChargingStartTime = "2026-12-23T12:00:00";
  // Exactly 600 seconds after the start: the boundary already counts as a full period, and the
  // next one shows its whole 10 minutes.
  At("2026-12-23T12:10:00");
  EXPECT_EQ(game().GetActionPointRemainsTime(), "CHARGING... 10 : 00");
  EXPECT_EQ(game().Player_Action_Point, 3);
  auto now = *Clock::ParseIso("2026-12-23T12:10:00");
  // Seconds 1 to 599 of the new period. A poll that moved the start forward would also hold the
  // count at 3 here, but would then miss the point due at 12:20:00 below.
  for (int second = 1; second < 600; ++second) {
    world().Service<Clock>().Set(now + std::chrono::seconds(second));
    game().GetActionPointRemainsTime();
    ASSERT_EQ(game().Player_Action_Point, 3) << second << " s after the point";
  }
  At("2026-12-23T12:20:00");
  EXPECT_EQ(game().GetActionPointRemainsTime(), "CHARGING... 10 : 00");
  EXPECT_EQ(game().Player_Action_Point, 4);
  EXPECT_EQ(game().AP_ChargingStartTime, "2026-12-23T12:20:00");
}

TEST_F(ActionPoints, SpendingAtTheMaximumStartsAPeriodNow) {
  // At the maximum no period is running, so the stored start may be long past. Spending has to
  // replace it with the present time, or the old start would hand the point straight back.
  game().Player_Action_Point = 5;
  At("2026-12-23T12:00:00");
  game().OnDecreaseActionPoint();
  EXPECT_EQ(game().Player_Action_Point, 4);
  EXPECT_EQ(game().AP_ChargingStartTime, "2026-12-23T12:00:00");
  EXPECT_EQ(prefs().GetInt(GameManager::KeyActionPoint), 4);
  // 30 frames are half a second, and the 599.5 seconds left show as 09 : 59.
  Steps(30);
  EXPECT_EQ(game().GetActionPointRemainsTime(), "CHARGING... 09 : 59");

  game().Player_Action_Point = 3;  // spending while recharging keeps the running period
  game().OnDecreaseActionPoint();
  EXPECT_EQ(game().AP_ChargingStartTime, "2026-12-23T12:00:00");

  game().Player_Action_Point = 7;  // above the maximum after a refill: a new period too
  At("2026-12-23T12:03:00");
  game().OnDecreaseActionPoint();
  EXPECT_EQ(game().Player_Action_Point, 6);
  EXPECT_EQ(game().AP_ChargingStartTime, "2026-12-23T12:03:00");
}

TEST_F(ActionPoints, AnUnreadableStartTimeRestartsThePeriodNow) {
  game().Player_Action_Point = 2;
  // Not an ISO time. No points can be worked out from it, so the count stays at 2 although half an
  // hour might have passed.
  game().AP_ChargingStartTime = "23.12.2026 12:00";
  At("2026-12-23T12:30:00");
  EXPECT_EQ(game().GetActionPointRemainsTime(), "CHARGING... 10 : 00");
  EXPECT_EQ(game().AP_ChargingStartTime, "2026-12-23T12:30:00");
  EXPECT_EQ(game().Player_Action_Point, 2);
  EXPECT_TRUE(log().Contains("is unreadable", Engine::LogLevel::Warning));
}

}  // namespace
}  // namespace Baltrix::testing
