#include "services/ads/AdsManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"

namespace NorrikLab {

BALTRIX_REGISTER_COMPONENT(AdsManager)

using Engine::Debug::Log;

namespace {
constexpr const char* SdkNotReady = "AppLovin Max SDK가 준비되지 않았습니다.";
constexpr const char* InterstitialInactive = "전면 광고를 활성화 했는지 확인 하세요.";
constexpr const char* RewardedInactive = "리워드 비디오 광고를 활성화 했는지 확인 하세요.";
constexpr const char* BannerInactive = "배너 광고를 활성화 했는지 확인 하세요.";

// The service's answer while it has not started, which without a network is always.
bool NotStarted() {
  Log(SdkNotReady);
  return false;
}
// A format is prepared only with a unit; without one the operation says so and stops.
bool HasUnit(const std::string& unit, const char* inactive) {
  if (unit.empty()) Log(inactive);
  return !unit.empty();
}
}  // namespace

// Without a network the service never reports itself started, so no format gets prepared.
void AdsManager::AdsInitialize() { Log("AdsManager: no advertisement network on this platform; ads stay unavailable"); }

bool AdsManager::IsInterstitialReady() { return NotStarted(); }
bool AdsManager::IsRewardedAdReady() { return NotStarted(); }
bool AdsManager::IsBannerReady() { return NotStarted(); }

void AdsManager::ShowInterstitial() {
  if (!HasUnit(interstitialAdUnitId, InterstitialInactive)) return;
  Log("Ad not ready");
  OnInterstitialNotReady();
}

void AdsManager::ShowRewardedAd() {
  if (!HasUnit(rewardedAdUnitId, RewardedInactive)) return;
  OnRewardVideoNotReady();
  Log("Ad not ready");
}

// No banner was ever created here, so there is none to show or hide.
void AdsManager::ShowBanner() {
  if (HasUnit(bannerAdUnitId, BannerInactive)) NotStarted();
}
void AdsManager::HideBanner() { HasUnit(bannerAdUnitId, BannerInactive); }

void AdsManager::LoadInterstitial() { Log("Loading..."); }
void AdsManager::LoadRewardedAd() { Log("Load Rewarded Ad"); }

void AdsManager::Fields(Engine::FieldVisitor& v) {
  MonoSingleton<AdsManager>::Fields(v);
  Engine::Field(v, "interstitialAdUnitId", interstitialAdUnitId);
  Engine::Field(v, "rewardedAdUnitId", rewardedAdUnitId);
  Engine::Field(v, "bannerAdUnitId", bannerAdUnitId);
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
