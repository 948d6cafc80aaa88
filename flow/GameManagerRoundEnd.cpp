// GameManager: the end of a round, revive, vibration and the advertisement requests.
#include "flow/GameHooks.h"
#include "flow/GameManager.h"
#include "flow/replay/ReplayService.h"
#include "gameplay/player/PlayerController.h"
#include "platform/core/World.h"
#include "platform/render/ParticleEffect.h"

#include <utility>

namespace Baltrix {

namespace {

constexpr float ResultDelaySeconds = 1.0f;

Engine::ParticleEffect* FinishEffect() {
  PlayerController* ball = PlayerController::Instance();
  return ball ? ball->Effect_Finish.get() : nullptr;
}

}  // namespace

// IsVictory and AcquireGold must be final before this call, since the replay service receives both
// here.
void GameManager::OnGameEnd() {
  IsPlaying = false;
  world().Service<ReplayService>().OnRoundEnd(IsVictory, AcquireGold);
  if (IsVictory)
    if (Engine::ParticleEffect* finish = FinishEffect()) {
      finish->gameObject().SetActive(true);
      // Stopping first lets an effect still running from an earlier victory start afresh.
      finish->Stop(true);
      finish->Play(true);
    }
  world().time.timeScale = GameTimeScale;
  // Only one ending may be pending; a second call restarts the delay.
  if (endingRoutine_) Engine::StopRoutine(*this, endingRoutine_);
  endingRoutine_ = Engine::StartRoutine(*this, Co_GameEndingRoutine());
}

Engine::Routine GameManager::Co_GameEndingRoutine() {
  float accumulated = 0;
  // The frame that reaches exactly the limit still waits: with steps of 0.25 s the sum 1.0
  // continues and 1.25 ends the loop, after five frames.
  do {
    accumulated += world().time.deltaTime;
    co_await Engine::NextFrame{};
  } while (accumulated <= ResultDelaySeconds);
  // Looked up again because the ball may have gone during the delay.
  if (Engine::ParticleEffect* finish = FinishEffect()) finish->gameObject().SetActive(false);
  // Cleared before any screen or callback runs, so that OnInitializeSetting does not try to stop
  // the routine it is called from.
  endingRoutine_ = {};
  if (IsVictory && GameHooks::IsInterstitialDue()) {
    // Set before the request, which can answer at once when advertisements are skipped or none is
    // ready. Both outcomes lead to the victory screen, so a failed advertisement does not withhold
    // it.
    AD_CALLBACK_SUCCESS = GameHooks::ShowVictoryScreen;
    AD_CALLBACK_FAIL = GameHooks::ShowVictoryScreen;
    OnInterstitialAd();
  } else if (IsVictory) {
    GameHooks::ShowVictoryScreen();
  } else {
    GameHooks::ShowFailScreen();
  }
}

void GameManager::OnPlayerRevive() {
  world().Service<ReplayService>().OnRevive();
  ReviveCount += 1;
  if (PlayerController* ball = PlayerController::Instance()) ball->OnPlayerRevive();
  IsPlaying = true;
}

void GameManager::OnVibrate(long milliseconds) {
  if (VibrateSwitch) GameHooks::Vibrate(milliseconds);
}

void GameManager::OnAdsInit() { GameHooks::SubscribeAdEvents(*this); }

void GameManager::OnInterstitialAd() {
  adtype = ADTYPE::InterstitialVidio;
  OnShowAd();
}

void GameManager::OnRewardedAd() {
  adtype = ADTYPE::RewardedVidio;
  OnShowAd();
}

void GameManager::OnShowAd() {
  if (IsSkip_AD) {
    // Skipping counts as success, so a rewarded request still runs its success callback.
    AdCallbackCheckAndReset(true);
    return;
  }
  GameHooks::ShowWaitingPanel(true);
  // When a show was begun, the waiting panel stays until an event brings the outcome.
  if (!AdCheckAndPlay()) AdCallbackCheckAndReset(false);
}

bool GameManager::AdCheckAndPlay() { return GameHooks::ShowAdIfReady(adtype); }

void GameManager::AdCallbackCheckAndReset(bool isSuccess) {
  // Taken out first: the handler may start the next request.
  std::function<void()> handler = std::move(isSuccess ? AD_CALLBACK_SUCCESS : AD_CALLBACK_FAIL);
  // Both are cleared whichever ran, so a later event for the same request finds no handler and
  // only hides the panel.
  AD_CALLBACK_SUCCESS = nullptr;
  AD_CALLBACK_FAIL = nullptr;
  if (handler) handler();
  GameHooks::ShowWaitingPanel(false);
}

}  // namespace Baltrix
