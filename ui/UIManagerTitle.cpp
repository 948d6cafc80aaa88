// The title screen with its theme and chapter selectors, the play screen's set-up, the
// action-point panel, the free-gold advertisement and the test controls.
#include "data/tables/TableManager.h"
#include "foundation/table/TableLookup.h"
#include "flow/CameraManager.h"
#include "flow/SoundManager.h"
#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace Baltrix {

namespace {
Engine::Message ChapterLabel(const Table_Stage& stage) { return Engine::Tr("CHAPTER {0}", {std::to_string(stage.CHARTER)}); }

// The recharge state translated where it is shown; the rules keep comparing the English value.
Engine::Message RemainsTimeLabel(const std::string& remains) {
  const std::string charging = GameManager::RemainsCharging;
  if (remains.starts_with(charging)) return Engine::Tr("CHARGING... {0}", {remains.substr(charging.size())});
  if (remains == GameManager::RemainsFull) return Engine::Tr("FULL");
  return {remains, {}};
}

const std::vector<std::shared_ptr<Table_Stage>>& ThemeStages(const TableManager& tables, std::int32_t thema) {
  return TableLookup::At(tables.ThemaStageDictionary, static_cast<ThemaColor>(thema), "ThemaStageDictionary");
}
// The "+2" advertisement of the action-point panel shows only while the points are below the
// maximum. Shown or hidden, never made interactable here: that is the request's business.
void OfferCharging(const UIManager& ui) {
  const GameManager* game = GameManager::Instance();
  const TableManager* tables = TableManager::Instance();
  if (ui.AP_Charging_AD_Btn && game && tables)
    ui.AP_Charging_AD_Btn->gameObject().SetActive(game->Player_Action_Point < tables->Config_Property.ACTION_POINT_MAX);
}
}  // namespace

void UIManager::OnTitleUI_Setting() {
  GameManager* game = GameManager::Instance();
  TableManager* tables = TableManager::Instance();
  AllPanelDisactive();
  SetShown(Title_Panel, true);
  if (CameraManager* camera = CameraManager::Instance()) camera->OnTitleCameraSetting();
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlayTitleMusic();
  SetInteractable(Title_AD_RewardBtn.get(), true);
  SetInteractable(Title_GameStartBtn.get(), true);
  if (Title_GameStartBtn) Title_GameStartBtn->gameObject().SetActive(true);
  if (game && tables) {
    const Table_Stage& stage = *TableLookup::At(*tables->StageList, game->PlayerStage, "StageList");
    game->SelectedThema = stage.THEMA;
    game->SelectedStage = game->PlayerStage;
    tables->SampleMapNotTweenSetting(static_cast<ThemaColor>(game->SelectedThema));
    SetText(Title_StageText.get(), ChapterLabel(stage));
    RefreshChapterProgress();
    RefreshWatchButtons();
  }
  RefreshTopUI();
}

void UIManager::OnInGameUI_Setting() {
  AllPanelDisactive();
  SetShown(InGame_Panel, true);
  if (const GameManager* game = GameManager::Instance(); game && TableManager::Instance())
    SetText(InGame_StageTxt.get(), StageLabel(game->SelectedStage));
  if (CameraManager* camera = CameraManager::Instance()) camera->OnInGameCameraSetting();
  RefreshTopUI();
}

void UIManager::OnClickGameStart() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->CurrentStageData) return;
  const Engine::SaveBatch start;  // the points recharged and the one spent
  // A stage that cannot be built costs nothing: the build below reports it and goes back to
  // the title.
  if (game->CurrentStageData->STAGE == 1 && game->CanBuildSelectedStage()) {
    game->GetActionPointRemainsTime();  // credits the points recharged since the last look
    if (game->Player_Action_Point <= 0) {
      OnClickAP_Panel_Open();
      return;
    }
    game->OnDecreaseActionPoint();
  }
  OnInGameUI_Setting();
  game->OnGameStartSetting();
}

void UIManager::OnClickNextThema(bool isLeft) {
  GameManager* game = GameManager::Instance();
  TableManager* tables = TableManager::Instance();
  if (!game || !tables) return;
  if (isLeft) {
    if (game->SelectedThema <= 0) return;
    game->SelectedThema -= 1;
  } else {
    if (game->SelectedThema > 2) return;
    game->SelectedThema += 1;
  }
  game->SelectedStage = ThemeStages(*tables, game->SelectedThema).front()->DATA_INDEX;
  tables->SampleMapSetting(static_cast<ThemaColor>(game->SelectedThema));
  RefreshSelection();
}

// Five stages back or on within the theme's own list, then the first stage of the chapter reached:
// one chapter a step. Counting in the theme's list keeps the selection in the theme when themes
// take turns along the stage table; with each theme in one run it is the same as counting indexes.
void UIManager::OnClickNextStage(bool isLeft) {
  GameManager* game = GameManager::Instance();
  TableManager* tables = TableManager::Instance();
  if (!game || !tables) return;
  const auto& stages = ThemeStages(*tables, game->SelectedThema);
  const auto at = std::find_if(stages.begin(), stages.end(),
                               [&](const auto& s) { return s->DATA_INDEX == game->SelectedStage; });
  if (at == stages.end()) return;
  const auto pos = static_cast<std::ptrdiff_t>(at - stages.begin());
  const auto last = static_cast<std::ptrdiff_t>(stages.size()) - 1;
  std::shared_ptr<Table_Stage> target;
  if (isLeft) {
    if (pos <= 0) return;
    target = pos - 5 < 0 ? stages.front() : tables->GetStartStageData(stages[static_cast<std::size_t>(pos - 5)]->DATA_INDEX);
  } else {
    if (pos >= last) return;
    const std::ptrdiff_t reached = last < pos + 5 ? last : pos + 5;
    target = tables->GetStartStageData(stages[static_cast<std::size_t>(reached)]->DATA_INDEX);
  }
  game->SelectedStage = target->DATA_INDEX;
  RefreshSelection();
}

void UIManager::RefreshSelection() {
  GameManager* game = GameManager::Instance();
  const TableManager* tables = TableManager::Instance();
  game->CurrentStageData = TableLookup::At(*tables->StageList, game->SelectedStage, "StageList");
  if (Title_GameStartBtn) Title_GameStartBtn->gameObject().SetActive(game->PlayerStage >= game->SelectedStage);
  SetText(Title_StageText.get(), ChapterLabel(*game->CurrentStageData));
  RefreshChapterProgress();
  RefreshWatchButtons();
}

void UIManager::OnClickAP_Panel_Open() {
  GameManager* game = GameManager::Instance();
  SetShown(AP_Panel, true);
  SetText(AP_CurrentAP_Text.get(), GetActionPointText());
  if (game) SetText(AP_RemainsTimeText.get(), RemainsTimeLabel(game->GetActionPointRemainsTime()));
  OfferCharging(*this);
  Engine::StopRoutine(*this, chargingRoutine_);
  chargingRoutine_ = Engine::StartRoutine(*this, Co_AP_ChargingCalculater());
}

Engine::Routine UIManager::Co_AP_ChargingCalculater() {
  const Engine::WaitForSeconds wait(UpdateTime);
  while (AP_Panel && AP_Panel->activeInHierarchy()) {
    if (GameManager* game = GameManager::Instance()) SetText(AP_RemainsTimeText.get(), RemainsTimeLabel(game->GetActionPointRemainsTime()));
    OfferCharging(*this);  // a point recharged up to the maximum takes the offer away
    co_await wait;
  }
}

void UIManager::OnClickAP_Panel_Close() {
  Engine::StopRoutine(*this, chargingRoutine_);
  SetShown(AP_Panel, false);
}

void UIManager::OnClickAP_ChargeingAD() {
  RequestRewardedAd({AP_Charging_AD_Btn.get()}, [this] {
    GameManager* game = GameManager::Instance();
    const Engine::SaveBatch reward;
    game->Player_Action_Point += 2;
    SetText(AP_CurrentAP_Text.get(), GetActionPointText());
    SetText(AP_RemainsTimeText.get(), RemainsTimeLabel(game->GetActionPointRemainsTime()));
    game->SetPlayerData();
    RefreshTopUI();
    OfferCharging(*this);
  });
}

void UIManager::OnClickGold_RewardAD() {
  RequestRewardedAd({Shop_AD_RewardBtn.get(), Title_AD_RewardBtn.get()}, [this] {
    // Saved at once, as every other reward is: the coins only show what is already paid.
    PayGold(TableManager::Instance()->Config_Property.REWARD_AD_GOLD, nullptr);
    GameManager::Instance()->SetPlayerData();
  });
}

void UIManager::TEST_GETGOLD() {
  if (!DebugOperations) return;
  GameManager* game = GameManager::Instance();
  game->Player_Gold += 10000;
  RefreshTopUI();
  game->SetPlayerData();
}

void UIManager::TEST_GETACTIONPOINT() {
  if (!DebugOperations) return;
  GameManager* game = GameManager::Instance();
  game->Player_Action_Point += 5;
  RefreshTopUI();
  game->SetPlayerData();
}

void UIManager::TEST_CACHE_CLEAR() {
  if (!DebugOperations) return;
  Engine::PlayerPrefs::DeleteAll();
  Engine::PlayerPrefs::Save();
  Engine::Debug::Log("The preference store is cleared: the next launch starts with an empty profile.");
}

}  // namespace Baltrix
