#include "flow/GameHooks.h"

#include "flow/GameManager.h"

namespace Baltrix::GameHooks {

void ShowTitleScreen() {}
void ShowVictoryScreen() {}
void ShowFailScreen() {}
void ShowWaitingPanel(bool) {}
void SubscribeAdEvents(GameManager&) {}
void StartAdService() {}
bool ShowAdIfReady(ADTYPE) { return false; }
bool IsInterstitialDue() { return false; }
void Vibrate(long) {}
void RefreshActionPoints() {}

}  // namespace Baltrix::GameHooks
