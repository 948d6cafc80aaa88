// Without an advertisement network nothing is ever ready: each readiness test says why and
// answers false, and a show raises its "not ready" event only for a format that has a unit.
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "services/ads/AdsManager.h"

#include <gtest/gtest.h>

namespace NorrikLab {
namespace {

// The manager is static, so it is reset on both sides of each test. The destructor body runs
// before the members are destroyed, so that reset still finds the world alive.
class AdsManagerTest : public ::testing::Test {
 protected:
  AdsManagerTest() {
    AdsManager::ResetForTests();
    Engine::Debug::SetEcho(false);
    world.MakeCurrent();
  }
  ~AdsManagerTest() override {
    Engine::Debug::SetEcho(true);
    AdsManager::ResetForTests();
  }
  // Counts lines equal to the whole text, not lines that merely contain it.
  int Logged(std::string_view text) const {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text == text;
    return n;
  }
  Engine::World world;
  Engine::LogCapture log;
};

TEST_F(AdsManagerTest, NothingIsReadyAndShowsSayWhy) {
  AdsManager& ads = *AdsManager::Instance();
  ads.AdsInitialize();
  EXPECT_FALSE(ads.IsInterstitialReady());
  EXPECT_FALSE(ads.IsRewardedAdReady());
  EXPECT_FALSE(ads.IsBannerReady());
  EXPECT_EQ(Logged("AppLovin Max SDK가 준비되지 않았습니다."), 3);

  int interstitialNotReady = 0, rewardedNotReady = 0;
  ads.OnInterstitialNotReady += [&] { ++interstitialNotReady; };
  ads.OnRewardVideoNotReady += [&] { ++rewardedNotReady; };
  ads.ShowInterstitial();
  ads.ShowRewardedAd();
  ads.ShowBanner();
  ads.HideBanner();
  EXPECT_EQ(interstitialNotReady + rewardedNotReady, 0) << "no unit, no event";
  EXPECT_EQ(Logged("전면 광고를 활성화 했는지 확인 하세요."), 1);
  EXPECT_EQ(Logged("리워드 비디오 광고를 활성화 했는지 확인 하세요."), 1);
  // Two, because ShowBanner and HideBanner each log the line.
  EXPECT_EQ(Logged("배너 광고를 활성화 했는지 확인 하세요."), 2);

  // With a unit set but no ad loaded, a show gets past the unit check and reaches the "not ready"
  // event.
  ads.interstitialAdUnitId = ads.rewardedAdUnitId = "unit";
  ads.ShowInterstitial();
  ads.ShowRewardedAd();
  EXPECT_EQ(interstitialNotReady, 1);
  EXPECT_EQ(rewardedNotReady, 1);
  EXPECT_EQ(Logged("Ad not ready"), 2);
}

TEST(OnAdEventTest, HandlersRunInOrderAndOneAddedWhileRaisingWaitsForTheNextRaise) {
  OnAdEvent event;
  std::vector<int> ran;
  event();  // no handler: nothing
  event += [&] { ran.push_back(1); };
  event += [&] {
    ran.push_back(2);
    event += [&] { ran.push_back(3); };
  };
  event += nullptr;
  event();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  event();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 1, 2, 3}));
  // The second handler adds a new one at each raise, so after two raises the list holds 1, 2, 3
  // and 3. The null handler was not stored. The 3 added in the second raise has not run yet, so
  // `ran` holds a single 3.
  EXPECT_EQ(event.size(), 4u);
}

}  // namespace
}  // namespace NorrikLab
