#pragma once
// The game's one gateway to advertisements: readiness tests, show operations and the events the
// game subscribes to. This platform has no advertisement network, so the service never starts:
// every readiness test answers false and no ad is ever loaded or shown. Found or made through
// Instance(); the game adds its handlers before calling AdsInitialize().
#include "foundation/singleton/NorrikLab/MonoSingleton.h"
#include "services/ads/OnAdEvent.h"

#include <string>

namespace NorrikLab {

class AdsManager : public MonoSingleton<AdsManager> {
  BALTRIX_COMPONENT_NS(NorrikLab, AdsManager)

 public:
  OnAdEvent OnInterstitialClicked, OnInterstitialDisplayed, OnInterstitialDisplayFailed, OnInterstitialLoaded,
      OnInterstitialHidden, OnInterstitialLoadFailed, OnInterstitialAdRevenuePaid, OnInterstitialNotReady;
  OnAdEvent OnRewardVideoClicked, OnRewardVideoDisplayed, OnRewardVideoDisplayFailed, OnRewardVideoLoaded,
      OnRewardVideoHidden, OnRewardVideoLoadFailed, OnRewardVideoAdRevenuePaid, OnRewardVideoAdReceivedReward,
      OnRewardVideoNotReady, OnRewardVideoTryAgainFailed;
  OnAdEvent OnBannerClicked, OnBannerLoaded, OnBannerLoadFailed, OnBannerAdExpanded, OnBannerAdCollapsed,
      OnBannerResultAdRevenuePaid;

  // Placement identifiers in use; empty when the format was not prepared.
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;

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

  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;
};

}  // namespace NorrikLab
