// The result screens: stage clear, chapter clear and failure with its revive offer, their
// reward and revive buttons, the step to the next stage and the way home.
#include "data/tables/TableManager.h"
#include "foundation/table/TableLookup.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/StageRecords.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/review/NorrikRequestReviewController.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Baltrix {

namespace {
// This and StageAt read the live stage list, so the TableManager and its StageList must exist
// before they are called.
std::size_t StageCount() { return TableManager::Instance()->StageList->size(); }
const Table_Stage& StageAt(std::int32_t index) {
  return *TableLookup::At(*TableManager::Instance()->StageList, index, "StageList");
}
// The double-reward advertisement shows only when there is something to double.
void OfferDoubling(Engine::Button* button, std::int32_t reward) {
  if (button) button->gameObject().SetActive(reward > 0);
}
}  // namespace

std::int32_t UIManager::RevivePrice(float firstPrice, float increaseRate, std::int32_t reviveCount) {
  const float step = firstPrice * increaseRate;
  const float price = step * static_cast<float>(reviveCount) + firstPrice;
  return static_cast<std::int32_t>(std::nearbyint(price));
}

std::int32_t UIManager::CurrentRevivePrice() const {
  const Table_Config& config = TableManager::Instance()->Config_Property;
  return RevivePrice(config.AGAIN_FIRST_PRICE, config.AGAIN_PRICE_INCREASE_RATE, GameManager::Instance()->ReviveCount);
}

// Chooses between the stage and the chapter result for the round just won. The stage branch pays
// nothing yet and leaves the gold to its buttons; the chapter branch credits the gathered gold at
// once and leaves only the chapter's REWARD to its buttons.
void UIManager::ResultUI_VictorySetting() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->CurrentStageData) return;
  Engine::Time::SetTimeScale(game->GameTimeScale);
  AllPanelDisactive();
  const Table_Stage& current = *game->CurrentStageData;
  const std::int32_t next = game->SelectedStage + 1;
  // The chapter goes on while the next row's STAGE is not lower: 2 followed by 3 is a stage clear,
  // 5 followed by 1 ends the chapter, and so does the last row. The bounds test must stay first,
  // as it keeps StageAt from reading past the list.
  const bool stageClear = static_cast<std::size_t>(next) < StageCount() && StageAt(next).STAGE >= current.STAGE;
  if (stageClear) {
    SetShown(SResult_Panel, true);
    SetShown(SResult_ClearGroup, true);
    SetShown(SResult_FailGroup, false);
    // Kept in the member because the claim and advertisement handlers read it when they pay.
    ResultReward = game->AcquireGold;
    SetText(SResult_ClearRewardTxt.get(), Engine::Tr("x {0}", {GetCommaText(game->AcquireGold)}));
    SetInteractable(SResult_ClearRewardBtn_AD.get(), true);
    SetInteractable(SResult_ClearRewardBtn_Claim.get(), true);
    SetText(SResult_StageTxt.get(), StageLabel(game->SelectedStage));
    // This also offers the round's gold and launches to the stage records, so it is more than a
    // display step.
    ShowBestResult(SResult_BestTxt.get(), SResult_NewBest);
    // Needs the result panel already shown: WatchableStage looks at the visible panels to decide
    // between this stage and the title's chapter search.
    RefreshWatchButtons();
    OfferDoubling(SResult_ClearRewardBtn_AD.get(), ResultReward);
    RefreshTopUI();
    return;
  }
  game->Player_Gold += game->AcquireGold;
  StageRecords::AddGoldEarned(game->AcquireGold);
  // Assigned at every chapter clear, so an older value cannot linger. With 50 rows, clearing index
  // 49 makes next 50 and the ending due; FinishChapter uses it up.
  endingDue_ = static_cast<std::size_t>(next) >= StageCount();
  // Clearing a chapter opens the next one: the title then offers it and its start button shows.
  if (static_cast<std::size_t>(next) < StageCount() && game->PlayerStage < next) game->PlayerStage = next;
  SetShown(CResult_Panel, true);
  SetShown(CResult_ClearGroup, true);
  SetText(CResult_Clear_ChapterTxt.get(), std::to_string(current.CHARTER));
  ResultReward = current.REWARD;
  SetText(CResult_ClearAcquiredGoldTxt.get(), Engine::Tr("x {0}", {GetCommaText(current.REWARD)}));
  SetInteractable(CResult_ClearRewardBtn_AD.get(), true);
  SetInteractable(CResult_ClearRewardBtn_Claim.get(), true);
  SetText(CResult_StageTxt.get(), StageLabel(game->SelectedStage));
  ShowBestResult(CResult_BestTxt.get(), CResult_NewBest);
  RefreshWatchButtons();
  OfferDoubling(CResult_ClearRewardBtn_AD.get(), ResultReward);
  RefreshTopUI();
}

void UIManager::ResultUI_FailSetting() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->CurrentStageData) return;
  Engine::Time::SetTimeScale(game->GameTimeScale);
  OnPlaySFX_Sound(static_cast<std::int32_t>(SoundType::GAME_FAIL));
  AllPanelDisactive();
  // Failure and stage clear share this panel, so each set-up shows its own group and hides the
  // other.
  SetShown(SResult_Panel, true);
  SetShown(SResult_FailGroup, true);
  SetShown(SResult_ClearGroup, false);
  SetText(SResult_StageTxt.get(), StageLabel(game->SelectedStage));
  SetInteractable(SResult_Fail_ReviveBtn_AD.get(), true);
  SetInteractable(SResult_Fail_ReviveBtn_Gold.get(), true);
  RefreshTopUI();
  auto showButton = [](const Engine::Ref<Engine::Button>& b, bool shown) {
    if (b) b->gameObject().SetActive(shown);
  };
  // REVIVAL_COUNT is the limit per comparison with the revives used: at 2, the offer appears with
  // 0 or 1 used and is gone at 2.
  if (game->ReviveCount < game->CurrentStageData->REVIVAL_COUNT) {
    SetText(SResult_FailContentsText.get(), Engine::Tr("CONTINUE ?"));
    const std::int32_t price = CurrentRevivePrice();
    // Just one of the two buttons is offered. A balance equal to the price still buys the revive;
    // below it the advertisement takes its place.
    const bool byGold = game->Player_Gold >= price;
    showButton(SResult_Fail_ReviveBtn_Gold, byGold);
    showButton(SResult_Fail_ReviveBtn_AD, !byGold);
    if (byGold) SetText(SResult_FailRevivePrice.get(), Engine::Tr("x {0}", {GetCommaText(price)}));
  } else {
    showButton(SResult_Fail_ReviveBtn_Gold, false);
    showButton(SResult_Fail_ReviveBtn_AD, false);
    SetText(SResult_FailContentsText.get(), "");
  }
}

void UIManager::OnClickStageClearReward_Claim() {
  PayGold(ResultReward, [this] { OnStageClearAndNextStage(); });
}

void UIManager::OnClickStageClearReward_AD() {
  // The doubled amount is worked out when the advertisement succeeds, from ResultReward as it
  // stands then: 120 pays 240.
  RequestRewardedAd({SResult_ClearRewardBtn_AD.get(), SResult_ClearRewardBtn_Claim.get()},
                    [this] { PayGold(2 * ResultReward, [this] { OnStageClearAndNextStage(); }); });
}

void UIManager::OnClickChapterReward_Claim() {
  PayGold(ResultReward, [this] { FinishChapter(); });
}

void UIManager::OnClickChapterReward_AD() {
  RequestRewardedAd({CResult_ClearRewardBtn_AD.get(), CResult_ClearRewardBtn_Claim.get()},
                    [this] { PayGold(2 * ResultReward, [this] { FinishChapter(); }); });
}

void UIManager::FinishChapter() {
  OnGoHome();
  // Home comes first because the ending lies over the title. The exchange clears the flag as it
  // reads it, so the ending opens once per campaign clear.
  if (std::exchange(endingDue_, false)) OnEndingUI_Setting();
}

void UIManager::OnStageClearAndNextStage() {
  GameManager* game = GameManager::Instance();
  const TableManager* tables = TableManager::Instance();
  // Held by name until the function returns, so its scope takes in both SetPlayerData and the
  // start of the next stage.
  const Engine::SaveBatch nextStage;  // the reward and, at a chapter's start, the point spent
  game->SelectedStage += 1;
  // Past the last layout (or the last stage record, should the two lists differ) play starts over.
  const std::size_t playable = std::min(tables->Maps().StageDeployList.size(), StageCount());
  // With 58 layouts and 60 records, index 58 wraps to 0. CurrentStageData is looked up afterwards
  // so that it matches the wrapped index.
  if (static_cast<std::size_t>(game->SelectedStage) >= playable) game->SelectedStage = 0;
  game->CurrentStageData = TableLookup::At(*tables->StageList, game->SelectedStage, "StageList");
  game->SetPlayerData();
  if (PoolManager* pool = PoolManager::Instance()) pool->ReleaseAllPooledObject();
  OnClickGameStart();
}

void UIManager::OnClickRevive_Gold() {
  GameManager* game = GameManager::Instance();
  // Relies on the failure screen offering this button only when the balance covers the price. The
  // price is taken before OnPlayerRevive, from the same ReviveCount the screen used.
  game->Player_Gold -= CurrentRevivePrice();
  RefreshTopUI();
  game->OnPlayerRevive();
  OnInGameUI_Setting();
}

void UIManager::OnClickRevive_AD() {
  // The buttons stay non-interactable after a success: the next failure set-up restores them.
  GameManager* game = GameManager::Instance();
  if (!game) return;
  SetInteractable(SResult_Fail_ReviveBtn_AD.get(), false);
  SetInteractable(SResult_Fail_ReviveBtn_Gold.get(), false);
  // Both callbacks are in place before the request goes out. Success returns to play; failure
  // makes the buttons pressable again for another try.
  game->AD_CALLBACK_SUCCESS = [this] {
    GameManager::Instance()->OnPlayerRevive();
    OnInGameUI_Setting();
  };
  game->AD_CALLBACK_FAIL = [this] {
    SetInteractable(SResult_Fail_ReviveBtn_AD.get(), true);
    SetInteractable(SResult_Fail_ReviveBtn_Gold.get(), true);
  };
  game->OnRewardedAd();
}

void UIManager::OnClickRevive_Cancle() { OnGoHome(); }

void UIManager::OnGoHome() {
  GameManager* game = GameManager::Instance();
  const TableManager* tables = TableManager::Instance();
  if (!game || !tables) return;
  const Engine::SaveBatch home;  // the progress and the review request's counters
  // Once this is false, losing the window focus no longer opens the pause panel.
  game->IsPlaying = false;
  // The maximum keeps progress from dropping when an earlier chapter was played: 10 against a
  // selected 3 stays 10. Both indices then go through GetStartStageData, and the title counts its
  // stage dots from the resulting SelectedStage.
  game->PlayerStage = std::max(game->PlayerStage, game->SelectedStage);
  game->PlayerStage = tables->GetStartStageData(game->PlayerStage)->DATA_INDEX;
  game->SelectedStage = tables->GetStartStageData(game->SelectedStage)->DATA_INDEX;
  Engine::Time::SetTimeScale(game->GameTimeScale);
  game->OnInitializeSetting();
  OnTitleUI_Setting();
  game->SetPlayerData();
  if (NorrikRequestReviewController* review = NorrikRequestReviewController::Instance()) {
    const auto closePopup = [] {
      if (NorrikRequestReviewController* r = NorrikRequestReviewController::Instance()) SetShown(r->GoReqReviewPopup, false);
    };
    // A false answer hides the popup here; otherwise closePopup does it, fetching the controller
    // anew when it runs.
    if (!review->IsRequestReview(game->PlayerStage, closePopup)) SetShown(review->GoReqReviewPopup, false);
  }
}

}  // namespace Baltrix
