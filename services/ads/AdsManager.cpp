/*
 * Drives three ad formats through one network service and turns its answers into events.
 * AdsInitialize starts the network, whose completion runs OnSdkInitialized; that installs the
 * single callback, takes the placements and asks for the first loads. From then on OnCallback
 * sorts the answers by format, and the interstitial and rewarded handlers keep their format
 * stocked by loading again after a failure or a dismissal. The rewarded retries share a failure
 * flag, a clock advanced by Update and a growing delay, all of which start afresh after a
 * successful load.
 */
#include "services/ads/AdsManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/sdk/SimulatedAdNetwork.h"

#include <algorithm>

namespace NorrikLab {

BALTRIX_REGISTER_COMPONENT(AdsManager)

using Engine::AdCallback;
using Engine::AdCallbackKind;
using Engine::AdFormat;
using Engine::Debug::Log;

namespace {
constexpr const char* SdkNotReady = "AppLovin Max SDK가 준비되지 않았습니다.";
// This and the next two are handed to HasUnit, which logs them when the format has no unit id.
constexpr const char* InterstitialInactive = "전면 광고를 활성화 했는지 확인 하세요.";
constexpr const char* RewardedInactive = "리워드 비디오 광고를 활성화 했는지 확인 하세요.";
constexpr const char* BannerInactive = "배너 광고를 활성화 했는지 확인 하세요.";

// A format is prepared only with a unit; without one the operation says so and stops.
bool HasUnit(const std::string& unit, const char* inactive) {
  if (unit.empty()) Log(inactive);
  return !unit.empty();
}

// Copies a placement into the unit in use, saying so when the settings have none.
void TakePlacement(std::string& unit, const std::string& placement, const char* field) {
  if (placement.empty()) Log(std::string("GameSetting.SharedInfo.") + field + " 설정값이 없습니다.");
  // An empty placement is stored too, so that HasUnit then refuses the format's show and ready
  // calls.
  unit = placement;
}
}  // namespace

Engine::SimulatedAdNetwork& AdsManager::Network() { return world().Service<Engine::SimulatedAdNetwork>(); }

// Once the network is up a further call does nothing, so the first loads are not asked for twice.
// Without settings nothing is started, and a later call can try again.
void AdsManager::AdsInitialize() {
  Engine::SimulatedAdNetwork& network = Network();
  if (network.IsInitialized()) return;
  if (!kGameSetting || !kGameSetting->SharedInfo) {
    Log("AdsManager: no GameSetting given; ads stay unavailable");
    return;
  }
  // The answer may come when this component is gone, so the lambda holds a Ref and tests it
  // instead of capturing this.
  Engine::Ref<AdsManager> self(this);
  network.Initialize(kGameSetting->SharedInfo->appLovinSdkKey, [self] {
    if (self) self->OnSdkInitialized();
  });
}

void AdsManager::OnSdkInitialized() {
  Log("AppLovin MAX SDK Initialized");
  Engine::SimulatedAdNetwork& network = Network();
  Engine::Ref<AdsManager> self(this);
  // Installed before the loads below, so that their answers reach OnCallback.
  network.callback = [self](const AdCallback& ad) {
    if (self) self->OnCallback(ad);
  };
  // AdsInitialize has checked both pointers; kGameSetting must stay set from there until this
  // runs.
  const GameSettingSharedInfo& info = *kGameSetting->SharedInfo;
  if (kIsInterstitialActive) {
    TakePlacement(interstitialAdUnitId, info.appLovin_PlacementID_AOS_Interstitial,
                  "appLovin_PlacementID_AOS_Interstitial");
    LoadInterstitial();
  }
  if (kIsRewardVideoActive) {
    TakePlacement(rewardedAdUnitId, info.appLovin_PlacementID_AOS_Reward, "appLovin_PlacementID_AOS_Reward");
    LoadRewardedAd();
  }
  if (kIsBannerActive) {
    TakePlacement(bannerAdUnitId, info.appLovin_PlacementID_AOS_Banner, "appLovin_PlacementID_AOS_Banner");
    // Created hidden at the top centre on black; it loads at once and waits for ShowBanner.
    network.Load(AdFormat::Banner, bannerAdUnitId);
  }
}

// The tests go from the widest cause to the narrowest, and just the first one that fails is
// logged: network not started, no unit, ad not loaded.
bool AdsManager::Ready(const std::string& unit, const char* inactive, const char* notLoaded) {
  if (!Network().IsInitialized()) {
    Log(SdkNotReady);
    return false;
  }
  if (!HasUnit(unit, inactive)) return false;
  const bool ready = Network().IsReady(unit);
  if (!ready) Log(notLoaded);
  return ready;
}

bool AdsManager::IsInterstitialReady() { return Ready(interstitialAdUnitId, InterstitialInactive, "전면 광고가 준비되지 않았습니다."); }
bool AdsManager::IsRewardedAdReady() {
  return Ready(rewardedAdUnitId, RewardedInactive, "리워드 비디오 광고가 준비되지 않았습니다.");
}

// Weaker than the other two checks: true means that the network is up and a unit is set, not that
// a banner has loaded, as IsReady is not asked.
bool AdsManager::IsBannerReady() {
  if (!Network().IsInitialized()) {
    Log(SdkNotReady);
    return false;
  }
  return HasUnit(bannerAdUnitId, BannerInactive);
}

// Either shows a loaded ad or raises OnInterstitialNotReady. No load is started here, since the
// callbacks already ask for the next ad. With no unit there is a log line but no event.
void AdsManager::ShowInterstitial() {
  if (!HasUnit(interstitialAdUnitId, InterstitialInactive)) return;
  if (Network().IsReady(interstitialAdUnitId)) {
    Log("ShowInterstitial");
    Network().Show(AdFormat::Interstitial, interstitialAdUnitId);
    return;
  }
  Log("Ad not ready");
  OnInterstitialNotReady();
}

// Showing does not grant anything by itself: the reward comes later as
// OnRewardVideoAdReceivedReward, raised from OnRewardedCallback.
void AdsManager::ShowRewardedAd() {
  if (!HasUnit(rewardedAdUnitId, RewardedInactive)) return;
  if (Network().IsReady(rewardedAdUnitId)) {
    Log("Show Rewarded Ad");
    Network().Show(AdFormat::Rewarded, rewardedAdUnitId);
    return;
  }
  OnRewardVideoNotReady();
  Log("Ad not ready");
}

// mIsBannerShowing makes a repeated call do nothing. It records what was asked for, not what the
// network answered, so it is set even if the banner is still loading.
void AdsManager::ShowBanner() {
  if (!HasUnit(bannerAdUnitId, BannerInactive) || mIsBannerShowing) return;
  Log("Show Banner");
  Network().Show(AdFormat::Banner, bannerAdUnitId);
  mIsBannerShowing = true;
}

// The unit id is kept, so ShowBanner can bring the banner back later.
void AdsManager::HideBanner() {
  if (!HasUnit(bannerAdUnitId, BannerInactive) || !mIsBannerShowing) return;
  Log("Hide Banner");
  Network().HideBanner();
  mIsBannerShowing = false;
}

void AdsManager::LoadInterstitial() {
  Log("Loading...");
  Network().Load(AdFormat::Interstitial, interstitialAdUnitId);
}

void AdsManager::LoadRewardedAd() {
  Log("Load Rewarded Ad");
  Network().Load(AdFormat::Rewarded, rewardedAdUnitId);
}

// The rewarded failure window runs on real time from the first failure of a run.
void AdsManager::Update() {
  // RetryRewardedAd raises the flag and a load clears it; the next Update then puts the clock back
  // to 0 for the following run of failures.
  if (mIsRewardVideoFailedTryAgain)
    mRewardVideoFailedTime += Engine::Time::unscaledDeltaTime();
  else
    mRewardVideoFailedTime = 0;
}

void AdsManager::OnCallback(const AdCallback& ad) {
  switch (ad.format) {
    case AdFormat::Interstitial:
      return OnInterstitialCallback(ad);
    case AdFormat::Rewarded:
      return OnRewardedCallback(ad);
    case AdFormat::Banner:
      return OnBannerCallback(ad);
  }
}

void AdsManager::OnInterstitialCallback(const AdCallback& ad) {
  // Load and display failures both wait a fixed 0.1 s here, with no time limit and no back-off,
  // unlike the rewarded retries.
  const auto retry = [this] { Engine::Invoke(*this, "LoadInterstitial", [this] { LoadInterstitial(); }, SHOW_FAILED_RETRY_DELAY); };
  switch (ad.kind) {
    case AdCallbackKind::Loaded:
      Log("Interstitial loaded");
      return OnInterstitialLoaded();
    case AdCallbackKind::Clicked:
      Log("Interstitial Click");
      return OnInterstitialClicked();
    case AdCallbackKind::Displayed:
      Log("Interstitial Display");
      return OnInterstitialDisplayed();
    case AdCallbackKind::LoadFailed:
      Log("Interstitial failed to load with error code: " + ad.errorCode);
      OnInterstitialLoadFailed();
      return retry();
    case AdCallbackKind::DisplayFailed:
      Log("Interstitial failed to display with error code: " + ad.errorCode);
      OnInterstitialDisplayFailed();
      return retry();
    case AdCallbackKind::Hidden:
      Log("Interstitial dismissed");
      // The next ad is asked for before the handlers run, so the replacement is already requested
      // when they hear of the dismissal.
      LoadInterstitial();
      return OnInterstitialHidden();
    case AdCallbackKind::RevenuePaid:
      Log("Interstitial revenue paid");
      return OnInterstitialAdRevenuePaid();
    case AdCallbackKind::ReceivedReward:
      return;
  }
}

// Within the window every 0.1 s; past it the run is reported once and the retries go on ever
// slower, so a network that comes back brings the rewarded videos back.
void AdsManager::RetryRewardedAd() {
  mIsRewardVideoFailedTryAgain = true;
  // With 0.1 s as the start, the first failure past 30 s waits 0.2 s, the next ones 0.4, 0.8, 1.6,
  // 3.2 and 6.4 s, and then 10 s each time, because 12.8 is cut to the maximum.
  if (mRewardVideoFailedTime > SHOW_FAILED_RETRY_LIMIT) {
    // The delay also serves as the mark for "already reported": it equals the starting value until
    // the first doubling. The exact float comparison holds because the delay is assigned from this
    // same constant; starting it at another value would silence the event.
    if (mRewardVideoRetryDelay == SHOW_FAILED_RETRY_DELAY) OnRewardVideoTryAgainFailed();
    mRewardVideoRetryDelay = std::min(mRewardVideoRetryDelay * 2, SHOW_FAILED_RETRY_MAX_DELAY);
  }
  Engine::Invoke(*this, "LoadRewardedAd", [this] { LoadRewardedAd(); }, mRewardVideoRetryDelay);
}

void AdsManager::OnRewardedCallback(const AdCallback& ad) {
  switch (ad.kind) {
    case AdCallbackKind::Loaded:
      Log("Rewarded ad loaded");
      // Ends the run of failures: the next one starts again at 0.1 s and can be reported once
      // more.
      mIsRewardVideoFailedTryAgain = false;
      mRewardVideoRetryDelay = SHOW_FAILED_RETRY_DELAY;
      return OnRewardVideoLoaded();
    case AdCallbackKind::LoadFailed:
      Log("Rewarded ad failed to load with error code: " + ad.errorCode);
      OnRewardVideoLoadFailed();
      return RetryRewardedAd();
    // A failed display counts in the same run as failed loads, and the retry loads a fresh ad
    // rather than showing again.
    case AdCallbackKind::DisplayFailed:
      Log("Rewarded ad failed to display with error code: " + ad.errorCode);
      OnRewardVideoDisplayFailed();
      return RetryRewardedAd();
    case AdCallbackKind::Displayed:
      Log("Rewarded ad displayed");
      return OnRewardVideoDisplayed();
    case AdCallbackKind::Clicked:
      Log("Rewarded ad clicked");
      return OnRewardVideoClicked();
    case AdCallbackKind::Hidden:
      Log("Rewarded ad dismissed");
      // Handlers run before the next load is asked for, the reverse of the interstitial order.
      OnRewardVideoHidden();
      return LoadRewardedAd();
    case AdCallbackKind::RevenuePaid:
      Log("Rewarded ad revenue paid");
      return OnRewardVideoAdRevenuePaid();
    case AdCallbackKind::ReceivedReward:
      Log("Rewarded ad received reward");
      return OnRewardVideoAdReceivedReward();
  }
}

void AdsManager::OnBannerCallback(const AdCallback& ad) {
  switch (ad.kind) {
    case AdCallbackKind::Loaded:
      Log("Banner ad loaded");
      return OnBannerLoaded();
    // Reported to the handlers without scheduling a retry, unlike the other two formats.
    case AdCallbackKind::LoadFailed:
      Log("Banner ad failed to load with error code: " + ad.errorCode);
      return OnBannerLoadFailed();
    case AdCallbackKind::Clicked:
      Log("Banner ad clicked");
      return OnBannerClicked();
    case AdCallbackKind::RevenuePaid:
      Log("Banner ad revenue paid");
      return OnBannerResultAdRevenuePaid();
    // Displayed, DisplayFailed, Hidden and ReceivedReward raise no event for a banner.
    default:
      return;
  }
}

// The strings are the names the visitor gets, so renaming a member leaves its field name as it
// was. The base class's fields are visited first.
void AdsManager::Fields(Engine::FieldVisitor& v) {
  MonoSingleton<AdsManager>::Fields(v);
  Engine::Field(v, "kIsInterstitialActive", kIsInterstitialActive);
  Engine::Field(v, "kIsRewardVideoActive", kIsRewardVideoActive);
  Engine::Field(v, "kIsBannerActive", kIsBannerActive);
  Engine::Field(v, "interstitialAdUnitId", interstitialAdUnitId);
  Engine::Field(v, "rewardedAdUnitId", rewardedAdUnitId);
  Engine::Field(v, "bannerAdUnitId", bannerAdUnitId);
  Engine::Field(v, "mIsBannerShowing", mIsBannerShowing);
  Engine::Field(v, "mIsRewardVideoFailedTryAgain", mIsRewardVideoFailedTryAgain);
  Engine::Field(v, "mRewardVideoFailedTime", mRewardVideoFailedTime);
  Engine::Field(v, "mRewardVideoRetryDelay", mRewardVideoRetryDelay);
}

void AdsManager::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "AdsInitialize", &AdsManager::AdsInitialize);
  Engine::Method(m, "IsInterstitialReady", &AdsManager::IsInterstitialReady);
  Engine::Method(m, "ShowInterstitial", &AdsManager::ShowInterstitial);
  Engine::Method(m, "LoadInterstitial", &AdsManager::LoadInterstitial);
  Engine::Method(m, "IsRewardedAdReady", &AdsManager::IsRewardedAdReady);
  Engine::Method(m, "ShowRewardedAd", &AdsManager::ShowRewardedAd);
  Engine::Method(m, "LoadRewardedAd", &AdsManager::LoadRewardedAd);
  Engine::Method(m, "IsBannerReady", &AdsManager::IsBannerReady);
  Engine::Method(m, "ShowBanner", &AdsManager::ShowBanner);
  Engine::Method(m, "HideBanner", &AdsManager::HideBanner);
}

}  // namespace NorrikLab
