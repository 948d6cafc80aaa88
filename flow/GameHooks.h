#pragma once
// The game manager's calls into the screens (UIManager), the advertisement service (AdsManager),
// the interstitial pacing and vibration, each made here and only here. A scene without screens
// ignores their calls. Without a pacing controller in the scene no interstitial is due.
#include <cstdint>

namespace Baltrix {

class GameManager;
enum class ADTYPE : std::int32_t;

namespace GameHooks {

// UIManager.OnTitleUI_Setting()
void ShowTitleScreen();
// UIManager.ResultUI_VictorySetting() / ResultUI_FailSetting()
void ShowVictoryScreen();
void ShowFailScreen();
// UIManager.Indicator_Panel shown or hidden.
void ShowWaitingPanel(bool shown);
// The eight AdsManager events, each to AdCallbackCheckAndReset with its outcome; a load failure
// only while a request of its own kind is the one pending.
void SubscribeAdEvents(GameManager& game);
// AdsManager.AdsInitialize()
void StartAdService();
// Shows an advertisement of that kind when one is ready; false when none is.
bool ShowAdIfReady(ADTYPE type);
// NorrikInterstitialAdsController.IsInterstitialAds(): counts a play, true when one is due.
bool IsInterstitialDue();
// NorrikVibration.Vibrate(milliseconds)
void Vibrate(long milliseconds);
// UIManager.RefreshTopUI() and the action-point panel's counter.
void RefreshActionPoints();

}  // namespace GameHooks
}  // namespace Baltrix
