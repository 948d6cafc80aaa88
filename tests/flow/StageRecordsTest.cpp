#include "flow/StageRecords.h"
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <limits>

namespace Baltrix {

// Most gold first; launches only part results of equal gold.
TEST(StageRecords, ABestIsKeptUntilMoreGoldOrEqualGoldInFewerLaunches) {
  Engine::PrefsStore store;
  struct Offer {
    StageBest result;
    bool best;
  } offers[] = {
      {{30, 3}, true},   // the first win
      {{30, 3}, false},  // the same again
      {{30, 4}, false},  // more launches
      {{20, 1}, false},  // fewer launches, less gold
      {{30, 2}, true},   // fewer launches, same gold
      {{40, 9}, true},   // more gold, whatever it took
  };
  for (const Offer& o : offers) EXPECT_EQ(StageRecords::Offer(2, o.result), o.best) << o.result.gold << "/" << o.result.launches;
  ASSERT_TRUE(StageRecords::Best(2));
  EXPECT_EQ(StageRecords::Best(2)->gold, 40);
  EXPECT_EQ(StageRecords::Best(2)->launches, 9);
  EXPECT_FALSE(StageRecords::Best(1));
  EXPECT_EQ(StageRecords::StagesCleared(3), 1);
  EXPECT_EQ(StageRecords::StagesCleared(2), 0);
}

TEST(StageRecords, TotalsAddUpAndGoldStopsAtItsTop) {
  Engine::PrefsStore store;
  StageRecords::AddGoldEarned(1200);
  StageRecords::AddGoldEarned(300);
  EXPECT_EQ(StageRecords::GoldEarned(), 1500);
  StageRecords::AddGoldEarned(std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(StageRecords::GoldEarned(), std::numeric_limits<std::int32_t>::max());
  StageRecords::AddPlaySeconds(61);
  StageRecords::AddPlaySeconds(2);
  EXPECT_EQ(StageRecords::PlaySeconds(), 63);
}

}  // namespace Baltrix
