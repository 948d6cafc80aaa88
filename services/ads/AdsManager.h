#pragma once
// The game's one gateway to advertisements, over the ad-network stand-in: it keeps one
// interstitial and one rewarded video loaded, retries failed loads (rewarded every 0.1 s for the
// first 30 s of real time of a run of failures, then with a back-off doubling up to 10 s, so the
// ads come back with the network), and turns every network callback into an event.
// Found or made through Instance(); the game adds its handlers before calling AdsInitialize().
#include "foundation/singleton/NorrikLab/MonoSingleton.h"
#include "services/ads/OnAdEvent.h"
#include "services/settings/GameSetting.h"

#include <memory>
#include <string>

namespace Engine {
class SimulatedAdNetwork;
struct AdCallback;
}  // namespace Engine

namespace NorrikLab {

class AdsManager : public MonoSingleton<AdsManager> {
  BALTRIX_COMPONENT_NS(NorrikLab, AdsManager)

 public:
  static constexpr float SHOW_FAILED_RETRY_DELAY = 0.1f;
  static constexpr float SHOW_FAILED_RETRY_LIMIT = 30.0f;
  // Past the limit the rewarded retries slow down, doubling their delay up to this.
  static constexpr float SHOW_FAILED_RETRY_MAX_DELAY = 10.0f;

  OnAdEvent OnInterstitialClicked, OnInterstitialDisplayed, OnInterstitialDisplayFailed, OnInterstitialLoaded,
      OnInterstitialHidden, OnInterstitialLoadFailed, OnInterstitialAdRevenuePaid, OnInterstitialNotReady;
  OnAdEvent OnRewardVideoClicked, OnRewardVideoDisplayed, OnRewardVideoDisplayFailed, OnRewardVideoLoaded,
      OnRewardVideoHidden, OnRewardVideoLoadFailed, OnRewardVideoAdRevenuePaid, OnRewardVideoAdReceivedReward,
      OnRewardVideoNotReady, OnRewardVideoTryAgainFailed;
  OnAdEvent OnBannerClicked, OnBannerLoaded, OnBannerLoadFailed, OnBannerAdExpanded, OnBannerAdCollapsed,
      OnBannerResultAdRevenuePaid;

  // Handed over by the application before the first frame; without it the network is not started.
  std::shared_ptr<const GameSetting> kGameSetting;
  bool kIsInterstitialActive = true;
  bool kIsRewardVideoActive = true;
  bool kIsBannerActive = true;

  // Placement identifiers in use; empty when the format was not prepared.
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;
  bool mIsBannerShowing = false;
  bool mIsRewardVideoFailedTryAgain = false;
  float mRewardVideoFailedTime = 0;
  // The delay before the next rewarded retry; back to SHOW_FAILED_RETRY_DELAY with a load.
  float mRewardVideoRetryDelay = SHOW_FAILED_RETRY_DELAY;

  void AdsInitialize();
  bool IsInterstitialReady();
  void ShowInterstitial();
  void LoadInterstitial();
  bool IsRewardedAdReady();
  void ShowRewardedAd();
  void LoadRewardedAd();
  bool IsBannerReady();
  void ShowBanner();
  void HideBanner();

  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  Engine::SimulatedAdNetwork& Network();
  void OnSdkInitialized();
  void OnCallback(const Engine::AdCallback& ad);
  void OnInterstitialCallback(const Engine::AdCallback& ad);
  void OnRewardedCallback(const Engine::AdCallback& ad);
  void OnBannerCallback(const Engine::AdCallback& ad);
  void RetryRewardedAd();
  bool Ready(const std::string& unit, const char* inactive, const char* notLoaded);
};

}  // namespace NorrikLab
