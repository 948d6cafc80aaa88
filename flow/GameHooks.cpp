/*
 * Finds the target singleton anew on each call, apart from Vibrate, and turns a missing one into
 * no action or false. Advertisements take two paths: ShowAdIfReady reports only whether a show was
 * begun, while the outcome returns later through the handlers that SubscribeAdEvents attached,
 * ending in GameManager::AdCallbackCheckAndReset. Subscribing must therefore come before the
 * service starts, as GameManager::Start does it.
 */
#include "flow/GameHooks.h"

#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "services/ads/AdsManager.h"
#include "services/pacing/NorrikInterstitialAdsController.h"
#include "services/vibration/NorrikVibration.h"
#include "ui/UIManager.h"

namespace Baltrix::GameHooks {

using NorrikLab::AdsManager;

void ShowTitleScreen() {
  if (UIManager* ui = UIManager::Instance()) ui->OnTitleUI_Setting();
}
void ShowVictoryScreen() {
  if (UIManager* ui = UIManager::Instance()) ui->ResultUI_VictorySetting();
}
void ShowFailScreen() {
  if (UIManager* ui = UIManager::Instance()) ui->ResultUI_FailSetting();
}
void ShowWaitingPanel(bool shown) {
  if (UIManager* ui = UIManager::Instance()) SetShown(ui->Indicator_Panel, shown);
}

// Each call appends a further set of handlers, so it belongs once in a manager's start-up.
void SubscribeAdEvents(GameManager& game) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  // The service may outlive this scene's game manager; a handler of a gone one does nothing.
  auto outcome = [manager = Engine::Ref<GameManager>(&game)](bool isSuccess) {
    // The inner lambda copies what it needs, so it stays valid after this function's locals are
    // gone.
    return [manager, isSuccess] {
      if (GameManager* g = manager.get()) g->AdCallbackCheckAndReset(isSuccess);
    };
  };
  ads->OnInterstitialLoaded += outcome(true);
  ads->OnRewardVideoLoaded += outcome(true);
  ads->OnBannerLoaded += outcome(true);
  ads->OnInterstitialHidden += outcome(true);
  ads->OnRewardVideoHidden += outcome(true);
  // A load failure fails only a request of its own kind: the interstitial's background reloads
  // must not fail the rewarded video the player is watching.
  auto failure = [manager = Engine::Ref<GameManager>(&game)](ADTYPE kind) {
    return [manager, kind] {
      // adtype is read when the event fires, not when subscribing: an interstitial failure
      // arriving while adtype is RewardedVidio is ignored.
      if (GameManager* g = manager.get(); g && g->adtype == kind) g->AdCallbackCheckAndReset(false);
    };
  };
  ads->OnInterstitialLoadFailed += failure(ADTYPE::InterstitialVidio);
  ads->OnRewardVideoLoadFailed += failure(ADTYPE::RewardedVidio);
  ads->OnBannerLoadFailed += failure(ADTYPE::Banner);
}

void StartAdService() {
  if (AdsManager* ads = AdsManager::Instance()) ads->AdsInitialize();
}

bool ShowAdIfReady(ADTYPE type) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return false;
  switch (type) {
    case ADTYPE::InterstitialVidio:
      if (!ads->IsInterstitialReady()) return false;
      ads->ShowInterstitial();
      return true;
    case ADTYPE::RewardedVidio:
      // A false result starts nothing and will bring no event, so GameManager::OnShowAd reports
      // the failure itself.
      if (!ads->IsRewardedAdReady()) return false;
      ads->ShowRewardedAd();
      return true;
    case ADTYPE::Banner:
      if (!ads->IsBannerReady()) return false;
      ads->ShowBanner();
      return true;
  }
  return false;
}

bool IsInterstitialDue() {
  NorrikInterstitialAdsController* pacing = NorrikInterstitialAdsController::Instance();
  // Asking has a side effect, so ask once per finished round; the ending routine asks only after a
  // victory.
  return pacing && pacing->IsInterstitialAds();
}

void Vibrate(long milliseconds) { NorrikLab::NorrikVibration::Vibrate(milliseconds); }

void RefreshActionPoints() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  SetText(ui->AP_CurrentAP_Text.get(), ui->GetActionPointText());
  ui->RefreshTopUI();
}

}  // namespace Baltrix::GameHooks
