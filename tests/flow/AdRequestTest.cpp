// An advertisement request ends with exactly one of its two handlers, once, and both are cleared;
// with no advertisement service in the game every request completes at once as not shown.
#include "GameScene.h"

namespace Baltrix::testing {
namespace {

TEST_F(GameScene, ARequestRunsOneHandlerOnceAndClearsBoth) {
  Start();
  struct Case {
    bool skip;
    bool setFail;
    int successes, failures;
  };
  for (const Case c : {Case{true, true, 1, 0}, Case{false, true, 0, 1}, Case{false, false, 0, 0}}) {
    int successes = 0, failures = 0;
    game().IsSkip_AD = c.skip;
    game().AD_CALLBACK_SUCCESS = [&] { ++successes; };
    if (c.setFail) game().AD_CALLBACK_FAIL = [&] { ++failures; };
    game().OnRewardedAd();
    EXPECT_EQ(game().adtype, ADTYPE::RewardedVidio);
    EXPECT_EQ(successes, c.successes) << c.skip;
    EXPECT_EQ(failures, c.failures) << c.skip;
    EXPECT_FALSE(game().AD_CALLBACK_SUCCESS);
    EXPECT_FALSE(game().AD_CALLBACK_FAIL);
    game().AdCallbackCheckAndReset(true);
    EXPECT_EQ(successes, c.successes) << "an event while idle runs nothing";
  }
}

}  // namespace
}  // namespace Baltrix::testing
