#pragma once
// Every screen of the game as the player meets it, each opened the way the game opens it, for
// the tests that look at all of them (the pictures, the texts in every language).
#include "platform/os/Clock.h"
#include "services/review/NorrikRequestReviewController.h"
#include "services/social/GameServicesPanel.h"
#include "tests/flow/GameScene.h"
#include "ui/UIManager.h"

#include <functional>
#include <vector>

namespace Baltrix::testing {

class ScreenTour : public GameScene {
 protected:
  struct Screen {
    const char* name;
    std::function<void()> open;
  };

  // A first launch for the next screen.
  void NextWorld() {
    NewWorld();
    prefs().DeleteAll();
  }
  // The scene at a fixed local time, so the recharge countdown reads the same in every run.
  void StartAt(const char* clock = "2026-12-23T12:00:00") {
    world().Service<Engine::Clock>().Set(*Engine::Clock::ParseIso(clock));
    Start();
  }
  UIManager& ui() { return *UIManager::Instance(); }
  // A stage started from the title as the start button starts it, at a stage given by position.
  void Play(int stage) {
    game().SelectedStage = stage;
    game().CurrentStageData = tables().StageList->at(static_cast<std::size_t>(stage));
    ui().OnClickGameStart();
  }

  // Opened on a fresh launch (StartAt, then five frames); thirty frames later it is as shown.
  std::vector<Screen> EveryScreen() {
    return {
        {"title", [] {}},
        {"title-green", [this] { ui().OnClickNextThema(false); }},
        {"settings", [this] { ui().OnPausePanelOpen(true); }},
        {"options", [this] {
           ui().OnPausePanelOpen(true);
           ui().OnClickOptionsOpen();
         }},
        {"ending", [this] { ui().OnEndingUI_Setting(); }},
        {"action-points-empty", [this] {
           for (int i = 0; i < 5; ++i) game().OnDecreaseActionPoint();
           ui().OnClickGameStart();  // no point left: the panel opens instead
         }},
        {"action-points-full", [this] { ui().OnClickAP_Panel_Open(); }},
        {"shop", [this] { ui().OnClickShopBtn(); }},
        {"shop-too-dear", [this] {
           ui().OnClickShopBtn();
           ui().OnClickNextBall(true);  // the dearest gold ball, one page left of the free one
         }},
        {"shop-affordable", [this] {
           game().Player_Gold = 800;  // the gold magnet's price exactly
           ui().OnClickShopBtn();
           ui().OnClickNextBall(false);
         }},
        {"shop-by-ads", [this] {
           ui().OnClickShopBtn();
           ui().OnClickNextBall(false);
           ui().OnClickNextBall(false);  // the guard ball, unlocked by advertisements
         }},
        {"waiting", [this] { SetShown(ui().Indicator_Panel, true); }},
        {"review-popup", [] {
           auto* review = NorrikRequestReviewController::Instance();
           ASSERT_FALSE(review->Data.StageConditionList.empty());
           review->IsRequestReview(review->Data.StageConditionList.front(), [] {});
           review->OnClickStar(3);  // four stars lit
         }},
        {"game-services", [this] { world().FindObjectOfType<NorrikLab::GameServicesPanel>()->Show("achievements"); }},
        {"play", [this] { Play(0); }},
        {"pause", [this] {
           Play(0);
           Steps(30);
           ui().OnPausePanelOpen(false);
         }},
        {"home-question", [this] {
           Play(0);
           Steps(30);
           ui().OnPausePanelOpen(false);
           ui().OnClickPause_AskGoHome();
         }},
        {"stage-clear", [this] {
           Play(0);
           game().AcquireGold = 35;
           ui().ResultUI_VictorySetting();
         }},
        {"coins-flying", [this] {
           Play(0);
           game().AcquireGold = 35;
           ui().ResultUI_VictorySetting();
           ui().OnClickStageClearReward_Claim();  // half a second into the burst when taken
         }},
        {"chapter-clear", [this] {
           Play(4);
           ui().ResultUI_VictorySetting();
         }},
        {"revive-gold", [this] {
           Play(0);
           ui().ResultUI_FailSetting();
         }},
        {"revive-ad", [this] {
           Play(0);
           game().Player_Gold = 40;
           ui().ResultUI_FailSetting();
         }},
        {"give-up", [this] {
           Play(0);
           game().ReviveCount = game().CurrentStageData->REVIVAL_COUNT;
           ui().ResultUI_FailSetting();
         }},
    };
  }
};

}  // namespace Baltrix::testing
