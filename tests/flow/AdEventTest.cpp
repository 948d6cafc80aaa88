// The eight advertisement events the game manager listens to complete a pending request with
// their outcome (a load failure only a request of its own kind); every other event leaves it
// pending, and an event while idle runs nothing.
#include "GameScene.h"

namespace Baltrix::testing {
namespace {

using NorrikLab::AdsManager;
using NorrikLab::OnAdEvent;

TEST_F(GameScene, EachSubscribedEventCompletesAPendingRequestWithItsOutcome) {
  Start();
  AdsManager& ads = *AdsManager::Instance();
  enum Outcome { Success, Failure, Pending };
  constexpr ADTYPE Rewarded = ADTYPE::RewardedVidio, Interstitial = ADTYPE::InterstitialVidio;
  struct Case {
    const char* name;
    // A pointer to the event member lets one loop raise every event of the table on the same
    // AdsManager.
    OnAdEvent AdsManager::*event;
    ADTYPE requested;
    Outcome outcome;
  };
  // The three loaded events complete a request of another kind too, as the first and third rows
  // show with a rewarded request. The load failures are kind-bound, so each appears once with its
  // own kind and again with a foreign one, where the request must stay pending.
  const Case cases[] = {
      {"OnInterstitialLoaded", &AdsManager::OnInterstitialLoaded, Rewarded, Success},
      {"OnRewardVideoLoaded", &AdsManager::OnRewardVideoLoaded, Rewarded, Success},
      {"OnBannerLoaded", &AdsManager::OnBannerLoaded, Rewarded, Success},
      {"OnInterstitialHidden", &AdsManager::OnInterstitialHidden, Interstitial, Success},
      {"OnRewardVideoHidden (closed early, no reward)", &AdsManager::OnRewardVideoHidden, Rewarded, Success},
      {"OnInterstitialLoadFailed", &AdsManager::OnInterstitialLoadFailed, Interstitial, Failure},
      {"OnRewardVideoLoadFailed", &AdsManager::OnRewardVideoLoadFailed, Rewarded, Failure},
      {"OnBannerLoadFailed", &AdsManager::OnBannerLoadFailed, ADTYPE::Banner, Failure},
      // A background reload of another kind failing leaves the request alone.
      {"OnInterstitialLoadFailed while a rewarded video plays", &AdsManager::OnInterstitialLoadFailed, Rewarded, Pending},
      {"OnBannerLoadFailed while a rewarded video plays", &AdsManager::OnBannerLoadFailed, Rewarded, Pending},
      {"OnRewardVideoLoadFailed while an interstitial plays", &AdsManager::OnRewardVideoLoadFailed, Interstitial, Pending},
      {"OnRewardVideoAdReceivedReward", &AdsManager::OnRewardVideoAdReceivedReward, Rewarded, Pending},
      {"OnRewardVideoDisplayed", &AdsManager::OnRewardVideoDisplayed, Rewarded, Pending},
      {"OnRewardVideoDisplayFailed", &AdsManager::OnRewardVideoDisplayFailed, Rewarded, Pending},
      {"OnInterstitialDisplayFailed", &AdsManager::OnInterstitialDisplayFailed, Interstitial, Pending},
      {"OnInterstitialNotReady", &AdsManager::OnInterstitialNotReady, Interstitial, Pending},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The handlers hold references to these counters, which end with the iteration. Both handlers
    // are therefore emptied before the loop goes on, including those a pending case leaves set.
    int successes = 0, failures = 0;
    game().adtype = c.requested;
    game().AD_CALLBACK_SUCCESS = [&] { ++successes; };
    game().AD_CALLBACK_FAIL = [&] { ++failures; };
    (ads.*c.event)();
    // The comparison turns into 1 or 0, so a handler that ran twice fails as surely as one that
    // did not run.
    EXPECT_EQ(successes, c.outcome == Success);
    EXPECT_EQ(failures, c.outcome == Failure);
    EXPECT_EQ(static_cast<bool>(game().AD_CALLBACK_SUCCESS), c.outcome == Pending);
    // Puts the game into the idle state also after a pending case, so that raising the event again
    // tests idleness in every row. The sum below then stays at 1 for a completed request and at 0
    // for a pending one.
    game().AD_CALLBACK_SUCCESS = nullptr;
    game().AD_CALLBACK_FAIL = nullptr;
    (ads.*c.event)();
    EXPECT_EQ(successes + failures, c.outcome != Pending) << "an event while idle runs nothing";
  }
}

TEST_F(GameScene, ARequestWithoutAnAdvertisementNetworkFailsAtOnceAndAsksEachKind) {
  Start();
  // Created after Start(), so that what loading the scene logs is not counted among the answers to
  // the three requests.
  const Engine::LogCapture asked;
  for (ADTYPE type : {ADTYPE::InterstitialVidio, ADTYPE::RewardedVidio, ADTYPE::Banner}) {
    game().adtype = type;
    EXPECT_FALSE(game().AdCheckAndPlay()) << static_cast<int>(type);
  }
  int notReady = 0;
  // Compares the whole text, so the line must match exactly; one for each kind of advertisement
  // makes three.
  for (const auto& line : asked.Lines()) notReady += line.text == "AppLovin Max SDK가 준비되지 않았습니다.";
  EXPECT_EQ(notReady, 3);
}

TEST_F(GameScene, AHandlerOfAGoneGameManagerDoesNothing) {
  Start();
  AdsManager& ads = *AdsManager::Instance();
  // Makes sure there is a handler to test: without a subscriber, raising the event below would
  // prove nothing.
  ASSERT_EQ(ads.OnRewardVideoHidden.size(), 1u);
  // The manager goes while its subscription may still stand in the event. The handler has to
  // notice that by itself, since the event is raised without regard to who is left.
  world().DestroyImmediate(&game().gameObject());
  ads.OnRewardVideoHidden();
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

}  // namespace
}  // namespace Baltrix::testing
