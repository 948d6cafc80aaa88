// The ad manager over the simulated network: start-up, readiness, the retry rules (rewarded every
// 0.1 s within 30 s of real time from the first failure, then slower but without end;
// interstitial without end), the banner and the order of the close events. The network answers
// one frame after each load.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "services/ads/AdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace NorrikLab {
namespace {

using Mode = Engine::SimulatedAdNetwork::Mode;

// One world with an ad manager on a zero-latency network.
class Rig {
 public:
  // The order matters. The network's latency and mode are set before AdsInitialize because the
  // first loads start there, and the settings are in place by then because the placement ids come
  // from them. The closing 0.05 s is three frames, enough for answers that arrive one frame after
  // a load.
  explicit Rig(Mode mode = Mode::Fill, GameSettingSharedInfo info = {}) {
    AdsManager::ResetForTests();
    world.MakeCurrent();
    network().loadLatency = 0;
    network().mode = mode;
    ads = &world.CreateGameObject("AdsManager").AddComponent<AdsManager>();
    auto setting = std::make_shared<GameSetting>();
    setting->SharedInfo = std::make_shared<GameSettingSharedInfo>(std::move(info));
    ads->kGameSetting = setting;
    ads->AdsInitialize();
    Run(0.05f);
  }
  ~Rig() { AdsManager::ResetForTests(); }
  Engine::SimulatedAdNetwork& network() { return world.Service<Engine::SimulatedAdNetwork>(); }
  // Adding a half rounds to the nearest frame: 1.9 s gives 114 frames. Plain truncation could lose
  // a frame when the float product falls just below a whole number.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Step(1.0f / 60);
  }
  int Logged(std::string_view text) const {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text == text;
    return n;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& line : log.Lines()) out.push_back(line.text);
    return out;
  }

  // Declared before the world, so it is built first and destroyed last, and also catches lines
  // logged while the world is torn down.
  Engine::LogCapture log;
  Engine::World world;
  AdsManager* ads = nullptr;
};

// Only the log echo is handled here. Each test builds its own Rig, since the network mode has to
// be chosen before the manager starts.
class AdsManagerTest : public ::testing::Test {
 protected:
  AdsManagerTest() { Engine::Debug::SetEcho(false); }
  ~AdsManagerTest() override { Engine::Debug::SetEcho(true); }
};

TEST_F(AdsManagerTest, StartsOnceAndKeepsEachFormatLoaded) {
  Rig rig;
  // The Rig has already initialized the manager, so this second call must do nothing; the counts
  // of one below would double otherwise.
  rig.ads->AdsInitialize();
  rig.Run(0.1f);
  EXPECT_EQ(rig.Logged("AppLovin MAX SDK Initialized"), 1);
  EXPECT_TRUE(rig.ads->IsInterstitialReady());
  EXPECT_TRUE(rig.ads->IsRewardedAdReady());
  EXPECT_TRUE(rig.ads->IsBannerReady());
  for (const char* line : {"Interstitial loaded", "Rewarded ad loaded", "Banner ad loaded"}) EXPECT_EQ(rig.Logged(line), 1) << line;
}

TEST_F(AdsManagerTest, WithoutSettingsNothingStartsAndNothingIsReady) {
  Engine::LogCapture log;
  Engine::World world;
  world.MakeCurrent();
  AdsManager::ResetForTests();
  AdsManager& ads = world.CreateGameObject("AdsManager").AddComponent<AdsManager>();
  ads.AdsInitialize();
  world.Step(1.0f / 60);
  EXPECT_FALSE(ads.IsInterstitialReady());
  EXPECT_FALSE(ads.IsRewardedAdReady());
  EXPECT_FALSE(ads.IsBannerReady());
  int notReady = 0;
  ads.OnInterstitialNotReady += [&] { ++notReady; };
  ads.ShowInterstitial();  // no unit: says so, no event
  EXPECT_EQ(notReady, 0);
  AdsManager::ResetForTests();
}

TEST_F(AdsManagerTest, AnEmptyPlacementIsReportedAndItsFormatAnswersNotActive) {
  // Pointers to members let one loop cover the three formats: which setting to blank, and which
  // readiness method must then answer false.
  struct Case {
    std::string GameSettingSharedInfo::*placement;
    const char* missing;
    const char* inactive;
    bool (AdsManager::*ready)();
  } cases[] = {
      {&GameSettingSharedInfo::appLovin_PlacementID_AOS_Interstitial,
       "GameSetting.SharedInfo.appLovin_PlacementID_AOS_Interstitial 설정값이 없습니다.",
       "전면 광고를 활성화 했는지 확인 하세요.", &AdsManager::IsInterstitialReady},
      {&GameSettingSharedInfo::appLovin_PlacementID_AOS_Reward,
       "GameSetting.SharedInfo.appLovin_PlacementID_AOS_Reward 설정값이 없습니다.",
       "리워드 비디오 광고를 활성화 했는지 확인 하세요.", &AdsManager::IsRewardedAdReady},
      {&GameSettingSharedInfo::appLovin_PlacementID_AOS_Banner,
       "GameSetting.SharedInfo.appLovin_PlacementID_AOS_Banner 설정값이 없습니다.",
       "배너 광고를 활성화 했는지 확인 하세요.", &AdsManager::IsBannerReady},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    GameSettingSharedInfo info;
    // Reads as info.*(c.placement), so just this one placement is blanked and the others keep
    // their defaults.
    info.*c.placement = "";
    Rig rig(Mode::Fill, info);
    rig.Run(0.5f);
    EXPECT_EQ(rig.Logged(c.missing), 1);
    EXPECT_FALSE((rig.ads->*c.ready)());
    EXPECT_FALSE((rig.ads->*c.ready)());
    // The missing setting is logged once, at start-up, but the inactive line comes with each
    // readiness call, hence two.
    EXPECT_EQ(rig.Logged(c.inactive), 2);
  }
}

struct RetryCase {
  const char* name;
  float failFor;       // seconds of failing loads from the start
  float failAgainFor;  // after a success, a failed show starts a new run of this long; 0: none
};

// Both cases stay inside the 30 s window, so the failure event must not be raised. In the second,
// loads fail for 20 s twice, 40 s in all, and only the success in between, which restarts the
// window, keeps the event away.
TEST_F(AdsManagerTest, RewardedFailuresRetryEveryTenthOfASecondForThirtySecondsOfRealTime) {
  const RetryCase cases[] = {
      {"failing for 25 s keeps trying", 25, 0},
      {"a success at 20 s resets the window", 20, 20},
  };
  for (const RetryCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(Mode::LoadFail);
    int reported = 0;
    rig.ads->OnRewardVideoTryAgainFailed += [&] { ++reported; };
    rig.Run(c.failFor);
    if (c.failAgainFor > 0) {
      // A short spell of working loads lets the pending retry succeed, which ends the first run of
      // failures.
      rig.network().mode = Mode::Fill;
      rig.Run(0.2f);
      rig.network().mode = Mode::ShowFail;
      rig.ads->ShowRewardedAd();
      // Shorter than the 0.1 s retry step, so the reload that follows the failed show already
      // meets LoadFail. With a longer wait it would succeed, and no new run of failures would
      // begin.
      rig.Run(0.05f);
      rig.network().mode = Mode::LoadFail;
      rig.Run(c.failAgainFor);
    }
    const int loads = rig.Logged("Load Rewarded Ad");
    rig.Run(1);
    EXPECT_EQ(reported, 0);
    // A retry every 0.1 s is 6 frames plus one for the network's answer, so about 60 / 7 = 8.6
    // loads a second.
    EXPECT_GE(rig.Logged("Load Rewarded Ad") - loads, 8) << "about ten a second";
  }
}

// A network down for minutes must not take the rewarded videos away for the rest of the run.
TEST_F(AdsManagerTest, RewardedFailuresPastThirtySecondsSlowDownAndRecoverWithTheNetwork) {
  Rig rig(Mode::LoadFail);
  int reported = 0;
  rig.ads->OnRewardVideoTryAgainFailed += [&] { ++reported; };
  rig.Run(90);
  EXPECT_EQ(reported, 1) << "a run past the window is reported once";
  const int loads = rig.Logged("Load Rewarded Ad");
  rig.Run(40);
  const int slowLoads = rig.Logged("Load Rewarded Ad") - loads;
  // The bounds of 3 and 5 leave room for where the slow retries happen to fall within the 40 s.
  EXPECT_GE(slowLoads, 3) << "still trying";
  EXPECT_LE(slowLoads, 5) << "about one every " << AdsManager::SHOW_FAILED_RETRY_MAX_DELAY << " s";
  rig.network().mode = Mode::Fill;
  // The last failed load may have come just before the network returned, so the next try can be a
  // full delay away; the extra half second lets its answer arrive.
  rig.Run(AdsManager::SHOW_FAILED_RETRY_MAX_DELAY + 0.5f);
  EXPECT_TRUE(rig.ads->IsRewardedAdReady()) << "back with the network";
  // The next run of failures starts over at a tenth of a second.
  rig.network().mode = Mode::ShowFail;
  rig.ads->ShowRewardedAd();
  rig.Run(0.05f);
  rig.network().mode = Mode::LoadFail;
  const int before = rig.Logged("Load Rewarded Ad");
  rig.Run(1);
  EXPECT_GE(rig.Logged("Load Rewarded Ad") - before, 8);
  // Still one: the new run of failures has lasted about a second, far from the 30 s that would
  // raise the event again.
  EXPECT_EQ(reported, 1);
}

TEST_F(AdsManagerTest, InterstitialFailuresRetryWithoutEnd) {
  Rig rig(Mode::NoFill);
  // Twice the 30 s after which rewarded loads slow down; interstitial loads must still come at the
  // fast rate.
  rig.Run(60);
  const int loads = rig.Logged("Loading...");
  rig.Run(1);
  EXPECT_GE(rig.Logged("Loading...") - loads, 8);
  // One fewer is allowed because the latest load may not have been answered yet.
  EXPECT_GE(rig.Logged("Interstitial failed to load with error code: NO_FILL"), rig.Logged("Loading...") - 1);
}

TEST_F(AdsManagerTest, BannerShowsOnceAndHidesOnlyWhenShown) {
  Rig rig;
  // Hiding before any show, showing twice and hiding twice must each pass without a log line, so
  // the manager has to remember whether the banner is up.
  rig.ads->HideBanner();
  EXPECT_EQ(rig.Logged("Hide Banner"), 0);
  rig.ads->ShowBanner();
  rig.ads->ShowBanner();
  EXPECT_EQ(rig.Logged("Show Banner"), 1);
  EXPECT_TRUE(rig.network().bannerVisible);
  rig.ads->HideBanner();
  rig.ads->HideBanner();
  EXPECT_EQ(rig.Logged("Hide Banner"), 1);
  EXPECT_FALSE(rig.network().bannerVisible);
}

// Rewarded: hidden is raised before the next load; interstitial: the next load comes first.
TEST_F(AdsManagerTest, AnAdPlaysItsDurationThenClosesInTheOrderOfItsFormat) {
  struct Case {
    const char* name;
    void (AdsManager::*show)();
    OnAdEvent AdsManager::*hidden;
    std::vector<std::string> closing;
  } cases[] = {
      {"rewarded", &AdsManager::ShowRewardedAd, &AdsManager::OnRewardVideoHidden,
       {"Rewarded ad received reward", "Rewarded ad dismissed", "<hidden>", "Load Rewarded Ad"}},
      {"interstitial", &AdsManager::ShowInterstitial, &AdsManager::OnInterstitialHidden,
       {"Interstitial dismissed", "Loading...", "<hidden>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // The 2 s ad is checked after 114 frames, at 1.9 s, and again 0.2 s later, past its end. The
    // handler logs a marker of its own, so the moment of the hidden event can be read in the same
    // log as the manager's lines.
    rig.network().adDuration = 2;
    (rig.ads->*c.hidden) += [] { Engine::Debug::Log("<hidden>"); };
    (rig.ads->*c.show)();
    rig.Run(1.9f);
    const std::size_t before = rig.Texts().size();
    EXPECT_NE(rig.network().playing(), nullptr) << "still playing";
    rig.Run(0.2f);
    EXPECT_EQ(rig.network().playing(), nullptr);
    const auto texts = rig.Texts();
    // Compares as many lines as the case lists, starting from the count taken while the ad still
    // played, so what is logged after them does not matter.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + before, texts.begin() + before + c.closing.size()), c.closing);
  }
}

TEST_F(AdsManagerTest, ClosingEarlyStillClosesAndShowFailuresReload) {
  Rig rig;
  int hidden = 0, displayFailed = 0;
  rig.ads->OnRewardVideoHidden += [&] { ++hidden; };
  rig.ads->OnRewardVideoDisplayFailed += [&] { ++displayFailed; };
  rig.ads->ShowRewardedAd();
  rig.Run(0.1f);
  // True because an ad is playing; closing it early must still raise the hidden event, and only
  // once.
  EXPECT_TRUE(rig.network().Close());
  rig.Run(0.1f);
  EXPECT_EQ(hidden, 1);
  // Gives the next ad time to load, so that the show below fails in the display step and not for
  // want of an ad.
  rig.Run(0.2f);
  rig.network().mode = Mode::ShowFail;
  ASSERT_TRUE(rig.ads->IsRewardedAdReady());
  rig.ads->ShowRewardedAd();
  rig.Run(0.3f);
  EXPECT_EQ(displayFailed, 1);
  EXPECT_EQ(rig.Logged("Rewarded ad failed to display with error code: DISPLAY_FAILED"), 1);
  // ShowFail breaks only the display; loads still succeed in that mode, so the reload can finish
  // within the 0.3 s.
  EXPECT_TRUE(rig.ads->IsRewardedAdReady()) << "reloaded after the failed show";
}

TEST(OnAdEventTest, HandlersRunInOrderAndOneAddedWhileRaisingWaitsForTheNextRaise) {
  OnAdEvent event;
  std::vector<int> ran;
  event();  // no handler: nothing
  event += [&] { ran.push_back(1); };
  event += [&] {
    ran.push_back(2);
    // Adds to the event while it is being raised. The raise must not reach the new handler, nor be
    // upset by a list that grows under it.
    event += [&] { ran.push_back(3); };
  };
  event += nullptr;
  event();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  event();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 1, 2, 3}));
  // Handlers 1 and 2, plus one 3 added by each of the two raises; the null handler takes no place.
  EXPECT_EQ(event.size(), 4u);
}

}  // namespace
}  // namespace NorrikLab
