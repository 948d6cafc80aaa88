// Shared pieces of the screens: panel switching, the top bar, text formats, the rewarded
// request and gold payments, the field and method lists.
#include "ui/UIManager.h"

#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/StageRecords.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/CommaText.h"
#include "ui/NorrikRewardController_3D.h"
#include "ui/tweens/NorrikTweenScale.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(UIManager)

void SetInteractable(Engine::Button* button, bool interactable) {
  // A null button is skipped, so callers can pass the result of an empty reference straight in.
  if (button) button->interactable = interactable;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  // An empty reference is skipped, so a scene that lacks one of the objects can still run the
  // shared screen code.
  if (Engine::GameObject* go = object.get()) go->SetActive(shown);
}

void SetText(Engine::Text* label, const std::string& text) {
  if (!label) return;
  // The label may still hold a message from the other overload. It is cleared first and the plain
  // text written second; in the other order, clearing the message could undo the text just set.
  label->SetMessage({});
  label->text = text;
}

void SetText(Engine::Text* label, Engine::Message message) {
  if (label) label->SetMessage(std::move(message));
}

namespace {
// An empty reference counts as hidden. Only the object's own switch is read, so a panel that is on
// under a switched-off parent still counts as shown.
bool IsShown(const Engine::Ref<Engine::GameObject>& object) {
  return object && object->activeSelf();
}
}  // namespace

void UIManager::AllPanelDisactive() {
  // Lists the panels by pointer, so the references are not copied. Options_Panel, Confirm_Panel,
  // Indicator_Panel and Blcok_Panel are not in the list and keep their state; code that wants them
  // closed must do it itself. A new full-screen panel has to be added here, or it stays up when
  // the screens switch.
  for (const Obj* panel : {&Title_Panel, &AP_Panel, &Shop_Panel, &InGame_Panel, &SResult_Panel, &CResult_Panel,
                           &Pause_Panel, &End_Panel})
    SetShown(*panel, false);
  // The shop's scale tween is switched off along with the panels, and Init is called only after
  // that, while it is disabled.
  if (NorrikTweenScale* bob = Shop_BallBob.get()) {
    bob->SetEnabled(false);
    bob->Init(true);
  }
}

void UIManager::RefreshTopUI() {
  const GameManager* game = GameManager::Instance();
  if (!game) return;
  // Depends on which panels are shown at this moment, so switch the panels first and refresh
  // afterwards. The button appears only when no round is being played, the title is up and the
  // pause panel is not over it.
  SetShown(Top_ActionPanelOpenBtn, !game->IsPlaying && !IsShown(Pause_Panel) && IsShown(Title_Panel));
  SetText(Top_ActionPoint_Text.get(), GetActionPointText());
  // Writes the balance as it stands. During a coin burst that is already the new balance, so the
  // label jumps ahead until the burst's next step writes its own number.
  SetText(Top_GoldText.get(), GetCommaText(game->Player_Gold));
}

// Wraps the free function in a member, because the method list below takes member pointers.
std::string UIManager::GetCommaText(std::int32_t data) const { return CommaText(data); }

std::string UIManager::GetActionPointText() const {
  const GameManager* game = GameManager::Instance();
  const TableManager* tables = TableManager::Instance();
  // A missing manager counts as zero, so the label reads "0 / 0" and does not fail; with 3 points
  // of at most 5 it reads "3 / 5".
  const std::int32_t points = game ? game->Player_Action_Point : 0;
  const std::int32_t most = tables ? tables->Config_Property.ACTION_POINT_MAX : 0;
  return std::to_string(points) + " / " + std::to_string(most);
}

void UIManager::RequestRewardedAd(std::initializer_list<Engine::Button*> buttons, std::function<void()> onSuccess) {
  GameManager* game = GameManager::Instance();
  // Checked before the buttons are touched: with no game there would be no answer to switch them
  // on again.
  if (!game) return;
  // The answer can come long after this call returns, when the list's own array is gone, so the
  // buttons are copied into references that the callbacks keep. Null entries may be passed, as
  // SetInteractable skips them.
  std::vector<Engine::Ref<Engine::Button>> held(buttons.begin(), buttons.end());
  for (Engine::Button* b : buttons) SetInteractable(b, false);
  auto restore = [held] {
    for (const auto& b : held) SetInteractable(b.get(), true);
  };
  // onSuccess is called without a test, so it must hold a function. The buttons come back after it
  // has run, so a button that onSuccess disables is enabled again if it is also in the list.
  game->AD_CALLBACK_SUCCESS = [onSuccess = std::move(onSuccess), restore] {
    onSuccess();
    restore();
  };
  // A failed request gives no reward and only switches the buttons back on.
  game->AD_CALLBACK_FAIL = restore;
  // Comes last, so both callbacks are in place even if the answer arrives within this call.
  game->OnRewardedAd();
}

void UIManager::PayGold(std::int32_t amount, std::function<void()> then) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // Adds the amount to the player's balance, with the coin burst if there is one. The cast gives
  // null when GoldEffectMng is empty or another kind of component, and the plain path below is
  // then taken.
  auto* coins = dynamic_cast<NorrikLab::NorrikRewardController_3D*>(game->GoldEffectMng.get());
  if (coins) {
    // Without an icon the coins fly to the zero point.
    const Engine::Vector3 icon = Top_GoldIconRect
                                     ? NorrikLab::NorrikRewardController_3D::PositionOf(Top_GoldIconRect->transform())
                                     : Engine::Vector3{};
    // Must come before the balance changes, since the burst counts up from the balance it is
    // given: with 100 gold and 50 paid it runs from 100 to 150, whereas adding first would show
    // 150 to 200.
    coins->GoldExpandStart(icon, Top_GoldText.get(), game->Player_Gold, amount, std::move(then));
    // The balance is right from here on, while the label catches up during the burst and then runs
    // when it ends. RefreshTopUI is left out on this path because it would show the final number
    // at once.
    game->Player_Gold += amount;
    StageRecords::AddGoldEarned(amount);
    return;
  }
  // A scene without the coin burst pays at once and goes on.
  game->Player_Gold += amount;
  // Both paths record the earned gold next to the balance change; keep the two together, or the
  // stored total drifts from what was paid.
  StageRecords::AddGoldEarned(amount);
  // No burst writes the label here, so it is refreshed by hand before the caller's next step runs.
  RefreshTopUI();
  if (then) then();
}

void UIManager::OnPlayButtonSound() { OnPlaySFX_Sound(static_cast<std::int32_t>(SoundType::BUTTON)); }

// Takes the sound as a plain number, the form in which the method list exposes it; code that has a
// SoundType casts it, as OnPlayButtonSound does. Without a sound manager the call does nothing.
void UIManager::OnPlaySFX_Sound(std::int32_t type) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySFX_Sound(type);
}

void UIManager::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, Top_GoldGroup);
  BALTRIX_FIELD(v, Top_ActionPointGroup);
  BALTRIX_FIELD(v, Top_ActionPanelOpenBtn);
  BALTRIX_FIELD(v, Top_GoldIconRect);
  BALTRIX_FIELD(v, Top_GoldText);
  BALTRIX_FIELD(v, Top_ActionPoint_Text);
  BALTRIX_FIELD(v, Title_Panel);
  BALTRIX_FIELD(v, Title_StageText);
  BALTRIX_FIELD(v, Title_GameStartBtn);
  BALTRIX_FIELD(v, Title_AD_RewardBtn);
  BALTRIX_FIELD(v, AP_Panel);
  BALTRIX_FIELD(v, AP_CurrentAP_Text);
  BALTRIX_FIELD(v, AP_RemainsTimeText);
  BALTRIX_FIELD(v, AP_Charging_AD_Btn);
  BALTRIX_FIELD(v, Shop_Panel);
  BALTRIX_FIELD(v, Shop_AD_RewardBtn);
  BALTRIX_FIELD(v, Shop_Purchase_Gold);
  BALTRIX_FIELD(v, Shop_Purchase_AD);
  BALTRIX_FIELD(v, Shop_Select);
  BALTRIX_FIELD(v, Shop_Selected);
  BALTRIX_FIELD(v, Shop_BallBob);
  BALTRIX_FIELD(v, Shop_ContentsText);
  BALTRIX_FIELD(v, Shop_PurchasePrice_Gold);
  BALTRIX_FIELD(v, Shop_PurchasePrice_AD);
  BALTRIX_FIELD(v, InGame_Panel);
  BALTRIX_FIELD(v, SResult_Panel);
  BALTRIX_FIELD(v, SResult_ClearGroup);
  BALTRIX_FIELD(v, SResult_FailGroup);
  BALTRIX_FIELD(v, SResult_ClearRewardTxt);
  BALTRIX_FIELD(v, SResult_ClearRewardBtnTxt);
  BALTRIX_FIELD(v, SResult_ClearRewardBtn_AD);
  BALTRIX_FIELD(v, SResult_ClearRewardBtn_Claim);
  BALTRIX_FIELD(v, SResult_Fail_ReviveBtn_AD);
  BALTRIX_FIELD(v, SResult_Fail_ReviveBtn_Gold);
  BALTRIX_FIELD(v, SResult_FailContentsText);
  BALTRIX_FIELD(v, SResult_FailRevivePrice);
  BALTRIX_FIELD(v, CResult_Panel);
  BALTRIX_FIELD(v, CResult_ClearGroup);
  BALTRIX_FIELD(v, CResult_Clear_ChapterTxt);
  BALTRIX_FIELD(v, CResult_ClearAcquiredGoldTxt);
  BALTRIX_FIELD(v, CResult_ClearRewardTxt_AD);
  BALTRIX_FIELD(v, CResult_ClearRewardBtn_AD);
  BALTRIX_FIELD(v, CResult_ClearRewardBtn_Claim);
  BALTRIX_FIELD(v, Pause_Panel);
  BALTRIX_FIELD(v, Pause_HomeBtn);
  BALTRIX_FIELD(v, Pause_TitleTxt);
  BALTRIX_FIELD(v, Pause_SoundIcon);
  BALTRIX_FIELD(v, Pause_VibrateIcon);
  BALTRIX_FIELD(v, Spr_SoundOn);
  BALTRIX_FIELD(v, Spr_SoundOff);
  BALTRIX_FIELD(v, Spr_VibrateOn);
  BALTRIX_FIELD(v, Spr_VibrateOff);
  BALTRIX_FIELD(v, InGame_StageTxt);
  BALTRIX_FIELD(v, SResult_StageTxt);
  BALTRIX_FIELD(v, CResult_StageTxt);
  BALTRIX_FIELD(v, SResult_BestTxt);
  BALTRIX_FIELD(v, CResult_BestTxt);
  BALTRIX_FIELD(v, SResult_NewBest);
  BALTRIX_FIELD(v, CResult_NewBest);
  BALTRIX_FIELD(v, Title_StageDots);
  BALTRIX_FIELD(v, Title_LockTxt);
  BALTRIX_FIELD(v, Title_LockBadge);
  BALTRIX_FIELD(v, DotClearedColor);
  BALTRIX_FIELD(v, DotCurrentColor);
  BALTRIX_FIELD(v, DotLockedColor);
  BALTRIX_FIELD(v, End_Panel);
  BALTRIX_FIELD(v, End_TotalsTxt);
  BALTRIX_FIELD(v, Pause_RestartBtn);
  BALTRIX_FIELD(v, Pause_QuitBtn);
  BALTRIX_FIELD(v, Confirm_Panel);
  BALTRIX_FIELD(v, Confirm_Txt);
  BALTRIX_FIELD(v, Options_Panel);
  BALTRIX_FIELD(v, Options_MusicSlider);
  BALTRIX_FIELD(v, Options_EffectsSlider);
  BALTRIX_FIELD(v, Options_FullscreenTxt);
  BALTRIX_FIELD(v, Options_KeyAimLeftTxt);
  BALTRIX_FIELD(v, Options_KeyAimRightTxt);
  BALTRIX_FIELD(v, Options_KeyLaunchTxt);
  BALTRIX_FIELD(v, Indicator_Panel);
  BALTRIX_FIELD(v, Blcok_Panel);
  BALTRIX_FIELD(v, RedColor);
  BALTRIX_FIELD(v, WhiteColor);
  BALTRIX_FIELD(v, GoldColor);
  BALTRIX_FIELD(v, UpdateTime);
  BALTRIX_FIELD(v, ResultReward);
  // Also decides in Methods whether the TEST_ methods are listed.
  BALTRIX_FIELD(v, DebugOperations);
  BALTRIX_FIELD(v, Title_WatchBtn);
  BALTRIX_FIELD(v, SResult_WatchBtn);
  BALTRIX_FIELD(v, CResult_WatchBtn);
}

void UIManager::Methods(Engine::MethodVisitor& m) {
  using Engine::Method;
  using U = UIManager;
  // The quoted name is separate from the member's name, so renaming a member does not rename it
  // here. Whatever calls a method by name depends on the exact string, odd spellings such as
  // OnClickRevive_Cancle included. PayGold and RequestRewardedAd are not listed, so they are
  // reached from code only.
  Method(m, "AllPanelDisactive", &U::AllPanelDisactive);
  Method(m, "OnClickWatchReplay", &U::OnClickWatchReplay);
  Method(m, "RefreshTopUI", &U::RefreshTopUI);
  Method(m, "GetCommaText", &U::GetCommaText);
  Method(m, "GetActionPointText", &U::GetActionPointText);
  Method(m, "OnTitleUI_Setting", &U::OnTitleUI_Setting);
  Method(m, "OnInGameUI_Setting", &U::OnInGameUI_Setting);
  Method(m, "OnClickGameStart", &U::OnClickGameStart);
  Method(m, "OnClickNextThema", &U::OnClickNextThema);
  Method(m, "OnClickNextStage", &U::OnClickNextStage);
  Method(m, "OnClickAP_Panel_Open", &U::OnClickAP_Panel_Open);
  Method(m, "OnClickAP_Panel_Close", &U::OnClickAP_Panel_Close);
  Method(m, "OnClickAP_ChargeingAD", &U::OnClickAP_ChargeingAD);
  Method(m, "OnClickGold_RewardAD", &U::OnClickGold_RewardAD);
  Method(m, "OnPlayButtonSound", &U::OnPlayButtonSound);
  Method(m, "OnPlaySFX_Sound", &U::OnPlaySFX_Sound);
  // Tested when the list is built, so the switch must be set before that. When it is off, the
  // three methods are still members but cannot be found by name through this list.
  if (DebugOperations) {
    Method(m, "TEST_GETGOLD", &U::TEST_GETGOLD);
    Method(m, "TEST_GETACTIONPOINT", &U::TEST_GETACTIONPOINT);
    Method(m, "TEST_CACHE_CLEAR", &U::TEST_CACHE_CLEAR);
  }
  Method(m, "OnClickShopBtn", &U::OnClickShopBtn);
  Method(m, "OnShopUI_Setting", &U::OnShopUI_Setting);
  Method(m, "OnClickShopExit", &U::OnClickShopExit);
  Method(m, "OnClickNextBall", &U::OnClickNextBall);
  Method(m, "Refresh_ShopUI", &U::Refresh_ShopUI);
  Method(m, "OnClickShopPurchase_Gold", &U::OnClickShopPurchase_Gold);
  Method(m, "OnClickShopPurchase_AD", &U::OnClickShopPurchase_AD);
  Method(m, "OnClickShopUseBtn", &U::OnClickShopUseBtn);
  Method(m, "ResultUI_VictorySetting", &U::ResultUI_VictorySetting);
  Method(m, "ResultUI_FailSetting", &U::ResultUI_FailSetting);
  Method(m, "OnClickStageClearReward_Claim", &U::OnClickStageClearReward_Claim);
  Method(m, "OnClickStageClearReward_AD", &U::OnClickStageClearReward_AD);
  Method(m, "OnStageClearAndNextStage", &U::OnStageClearAndNextStage);
  Method(m, "OnClickChapterReward_Claim", &U::OnClickChapterReward_Claim);
  Method(m, "OnClickChapterReward_AD", &U::OnClickChapterReward_AD);
  Method(m, "OnClickRevive_Gold", &U::OnClickRevive_Gold);
  Method(m, "OnClickRevive_AD", &U::OnClickRevive_AD);
  Method(m, "OnClickRevive_Cancle", &U::OnClickRevive_Cancle);
  Method(m, "OnGoHome", &U::OnGoHome);
  Method(m, "OnPausePanelOpen", &U::OnPausePanelOpen);
  Method(m, "OnClickPauseClose", &U::OnClickPauseClose);
  Method(m, "OnClickPause_GoHome", &U::OnClickPause_GoHome);
  Method(m, "OnClickPause_SoundControl", &U::OnClickPause_SoundControl);
  Method(m, "OnClickPause_VibrateControl", &U::OnClickPause_VibrateControl);
  Method(m, "OnClickLanguage", &U::OnClickLanguage);
  Method(m, "OnPauseUI_Setting", &U::OnPauseUI_Setting);
  Method(m, "OnClickBack", &U::OnClickBack);
  Method(m, "StageLabel", &U::StageLabel);
  Method(m, "OnClickPause_AskGoHome", &U::OnClickPause_AskGoHome);
  Method(m, "OnClickConfirm_Yes", &U::OnClickConfirm_Yes);
  Method(m, "OnClickConfirm_No", &U::OnClickConfirm_No);
  Method(m, "CanRestartFree", &U::CanRestartFree);
  Method(m, "OnClickPause_Restart", &U::OnClickPause_Restart);
  Method(m, "OnClickQuit", &U::OnClickQuit);
  Method(m, "OnClickOptionsOpen", &U::OnClickOptionsOpen);
  Method(m, "OnClickOptionsClose", &U::OnClickOptionsClose);
  Method(m, "OnChangeMusicVolume", &U::OnChangeMusicVolume);
  Method(m, "OnChangeEffectsVolume", &U::OnChangeEffectsVolume);
  Method(m, "OnClickFullscreen", &U::OnClickFullscreen);
  Method(m, "OnClickReplayHints", &U::OnClickReplayHints);
  Method(m, "OnClickRebindKey", &U::OnClickRebindKey);
  Method(m, "RefreshKeyLabels", &U::RefreshKeyLabels);
  Method(m, "OnEndingUI_Setting", &U::OnEndingUI_Setting);
  Method(m, "OnClickEndingClose", &U::OnClickEndingClose);
}

}  // namespace Baltrix
