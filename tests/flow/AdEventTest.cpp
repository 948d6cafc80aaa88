// The eight advertisement events the game manager listens to complete a pending request with
// their outcome; every other event leaves it pending, and an event while idle runs nothing.
#include "GameScene.h"

namespace Baltrix::testing {
namespace {

using NorrikLab::AdsManager;
using NorrikLab::OnAdEvent;

TEST_F(GameScene, EachSubscribedEventCompletesAPendingRequestWithItsOutcome) {
  Start();
  AdsManager& ads = *AdsManager::Instance();
  enum Outcome { Success, Failure, Pending };
  struct Case {
    const char* name;
    OnAdEvent AdsManager::*event;
    Outcome outcome;
  };
  const Case cases[] = {
      {"OnInterstitialLoaded", &AdsManager::OnInterstitialLoaded, Success},
      {"OnRewardVideoLoaded", &AdsManager::OnRewardVideoLoaded, Success},
      {"OnBannerLoaded", &AdsManager::OnBannerLoaded, Success},
      {"OnInterstitialHidden", &AdsManager::OnInterstitialHidden, Success},
      {"OnRewardVideoHidden (closed early, no reward)", &AdsManager::OnRewardVideoHidden, Success},
      {"OnInterstitialLoadFailed", &AdsManager::OnInterstitialLoadFailed, Failure},
      {"OnRewardVideoLoadFailed", &AdsManager::OnRewardVideoLoadFailed, Failure},
      {"OnBannerLoadFailed", &AdsManager::OnBannerLoadFailed, Failure},
      {"OnRewardVideoAdReceivedReward", &AdsManager::OnRewardVideoAdReceivedReward, Pending},
      {"OnRewardVideoDisplayed", &AdsManager::OnRewardVideoDisplayed, Pending},
      {"OnRewardVideoDisplayFailed", &AdsManager::OnRewardVideoDisplayFailed, Pending},
      {"OnInterstitialDisplayFailed", &AdsManager::OnInterstitialDisplayFailed, Pending},
      {"OnInterstitialNotReady", &AdsManager::OnInterstitialNotReady, Pending},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int successes = 0, failures = 0;
    game().AD_CALLBACK_SUCCESS = [&] { ++successes; };
    game().AD_CALLBACK_FAIL = [&] { ++failures; };
    (ads.*c.event)();
    EXPECT_EQ(successes, c.outcome == Success);
    EXPECT_EQ(failures, c.outcome == Failure);
    EXPECT_EQ(static_cast<bool>(game().AD_CALLBACK_SUCCESS), c.outcome == Pending);
    game().AD_CALLBACK_SUCCESS = nullptr;
    game().AD_CALLBACK_FAIL = nullptr;
    (ads.*c.event)();
    EXPECT_EQ(successes + failures, c.outcome != Pending) << "an event while idle runs nothing";
  }
}

TEST_F(GameScene, ARequestWithoutAnAdvertisementNetworkFailsAtOnceAndAsksEachKind) {
  Start();
  const Engine::LogCapture asked;
  for (ADTYPE type : {ADTYPE::InterstitialVidio, ADTYPE::RewardedVidio, ADTYPE::Banner}) {
    game().adtype = type;
    EXPECT_FALSE(game().AdCheckAndPlay()) << static_cast<int>(type);
  }
  int notReady = 0;
  for (const auto& line : asked.Lines()) notReady += line.text == "AppLovin Max SDK가 준비되지 않았습니다.";
  EXPECT_EQ(notReady, 3);
}

TEST_F(GameScene, AHandlerOfAGoneGameManagerDoesNothing) {
  Start();
  AdsManager& ads = *AdsManager::Instance();
  ASSERT_EQ(ads.OnRewardVideoHidden.size(), 1u);
  world().DestroyImmediate(&game().gameObject());
  ads.OnRewardVideoHidden();
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

}  // namespace
}  // namespace Baltrix::testing
