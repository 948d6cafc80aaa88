// Shared pieces of the screens: panel switching, the top bar, text formats, the rewarded
// request and gold payments, the field and method lists.
#include "ui/UIManager.h"

#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CommaText.h"
#include "ui/NorrikRewardController_3D.h"
#include "ui/tweens/NorrikTweenScale.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(UIManager)

void SetInteractable(Engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* go = object.get()) go->SetActive(shown);
}

void SetText(Engine::Text* label, const std::string& text) {
  if (!label) return;
  label->SetMessage({});
  label->text = text;
}

void SetText(Engine::Text* label, Engine::Message message) {
  if (label) label->SetMessage(std::move(message));
}

namespace {
bool IsShown(const Engine::Ref<Engine::GameObject>& object) {
  return object && object->activeSelf();
}
}  // namespace

void UIManager::AllPanelDisactive() {
  for (const Obj* panel : {&Title_Panel, &AP_Panel, &Shop_Panel, &InGame_Panel, &SResult_Panel, &CResult_Panel,
                           &Pause_Panel})
    SetShown(*panel, false);
  if (NorrikTweenScale* bob = Shop_BallBob.get()) {
    bob->SetEnabled(false);
    bob->Init(true);
  }
}

void UIManager::RefreshTopUI() {
  const GameManager* game = GameManager::Instance();
  if (!game) return;
  SetShown(Top_ActionPanelOpenBtn, !game->IsPlaying && !IsShown(Pause_Panel) && IsShown(Title_Panel));
  SetText(Top_ActionPoint_Text.get(), GetActionPointText());
  SetText(Top_GoldText.get(), GetCommaText(game->Player_Gold));
}

std::string UIManager::GetCommaText(std::int32_t data) const { return CommaText(data); }

std::string UIManager::GetActionPointText() const {
  const GameManager* game = GameManager::Instance();
  const TableManager* tables = TableManager::Instance();
  const std::int32_t points = game ? game->Player_Action_Point : 0;
  const std::int32_t most = tables ? tables->Config_Property.ACTION_POINT_MAX : 0;
  return std::to_string(points) + " / " + std::to_string(most);
}

void UIManager::RequestRewardedAd(std::initializer_list<Engine::Button*> buttons, std::function<void()> onSuccess) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  std::vector<Engine::Ref<Engine::Button>> held(buttons.begin(), buttons.end());
  for (Engine::Button* b : buttons) SetInteractable(b, false);
  auto restore = [held] {
    for (const auto& b : held) SetInteractable(b.get(), true);
  };
  game->AD_CALLBACK_SUCCESS = [onSuccess = std::move(onSuccess), restore] {
    onSuccess();
    restore();
  };
  game->AD_CALLBACK_FAIL = restore;
  game->OnRewardedAd();
}

void UIManager::PayGold(std::int32_t amount, std::function<void()> then) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  auto* coins = dynamic_cast<NorrikLab::NorrikRewardController_3D*>(game->GoldEffectMng.get());
  if (coins) {
    const Engine::Vector3 icon = Top_GoldIconRect
                                     ? NorrikLab::NorrikRewardController_3D::PositionOf(Top_GoldIconRect->transform())
                                     : Engine::Vector3{};
    coins->GoldExpandStart(icon, Top_GoldText.get(), game->Player_Gold, amount, std::move(then));
    game->Player_Gold += amount;
    return;
  }
  // A scene without the coin burst pays at once and goes on.
  game->Player_Gold += amount;
  RefreshTopUI();
  if (then) then();
}

void UIManager::OnPlayButtonSound() { OnPlaySFX_Sound(static_cast<std::int32_t>(SoundType::BUTTON)); }

void UIManager::OnPlaySFX_Sound(std::int32_t type) {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySFX_Sound(type);
}

void UIManager::Fields(Engine::FieldVisitor& v) {
  using Engine::Field;
  Field(v, "Top_GoldGroup", Top_GoldGroup);
  Field(v, "Top_ActionPointGroup", Top_ActionPointGroup);
  Field(v, "Top_ActionPanelOpenBtn", Top_ActionPanelOpenBtn);
  Field(v, "Top_GoldIconRect", Top_GoldIconRect);
  Field(v, "Top_GoldText", Top_GoldText);
  Field(v, "Top_ActionPoint_Text", Top_ActionPoint_Text);
  Field(v, "Title_Panel", Title_Panel);
  Field(v, "Title_StageText", Title_StageText);
  Field(v, "Title_GameStartBtn", Title_GameStartBtn);
  Field(v, "Title_AD_RewardBtn", Title_AD_RewardBtn);
  Field(v, "AP_Panel", AP_Panel);
  Field(v, "AP_CurrentAP_Text", AP_CurrentAP_Text);
  Field(v, "AP_RemainsTimeText", AP_RemainsTimeText);
  Field(v, "AP_Charging_AD_Btn", AP_Charging_AD_Btn);
  Field(v, "Shop_Panel", Shop_Panel);
  Field(v, "Shop_AD_RewardBtn", Shop_AD_RewardBtn);
  Field(v, "Shop_Purchase_Gold", Shop_Purchase_Gold);
  Field(v, "Shop_Purchase_AD", Shop_Purchase_AD);
  Field(v, "Shop_Select", Shop_Select);
  Field(v, "Shop_Selected", Shop_Selected);
  Field(v, "Shop_BallBob", Shop_BallBob);
  Field(v, "Shop_ContentsText", Shop_ContentsText);
  Field(v, "Shop_PurchasePrice_Gold", Shop_PurchasePrice_Gold);
  Field(v, "Shop_PurchasePrice_AD", Shop_PurchasePrice_AD);
  Field(v, "InGame_Panel", InGame_Panel);
  Field(v, "SResult_Panel", SResult_Panel);
  Field(v, "SResult_ClearGroup", SResult_ClearGroup);
  Field(v, "SResult_FailGroup", SResult_FailGroup);
  Field(v, "SResult_ClearRewardTxt", SResult_ClearRewardTxt);
  Field(v, "SResult_ClearRewardBtnTxt", SResult_ClearRewardBtnTxt);
  Field(v, "SResult_ClearRewardBtn_AD", SResult_ClearRewardBtn_AD);
  Field(v, "SResult_ClearRewardBtn_Claim", SResult_ClearRewardBtn_Claim);
  Field(v, "SResult_Fail_ReviveBtn_AD", SResult_Fail_ReviveBtn_AD);
  Field(v, "SResult_Fail_ReviveBtn_Gold", SResult_Fail_ReviveBtn_Gold);
  Field(v, "SResult_FailContentsText", SResult_FailContentsText);
  Field(v, "SResult_FailRevivePrice", SResult_FailRevivePrice);
  Field(v, "CResult_Panel", CResult_Panel);
  Field(v, "CResult_ClearGroup", CResult_ClearGroup);
  Field(v, "CResult_Clear_ChapterTxt", CResult_Clear_ChapterTxt);
  Field(v, "CResult_ClearAcquiredGoldTxt", CResult_ClearAcquiredGoldTxt);
  Field(v, "CResult_ClearRewardTxt_AD", CResult_ClearRewardTxt_AD);
  Field(v, "CResult_ClearRewardBtn_AD", CResult_ClearRewardBtn_AD);
  Field(v, "CResult_ClearRewardBtn_Claim", CResult_ClearRewardBtn_Claim);
  Field(v, "Pause_Panel", Pause_Panel);
  Field(v, "Pause_HomeBtn", Pause_HomeBtn);
  Field(v, "Pause_TitleTxt", Pause_TitleTxt);
  Field(v, "Pause_SoundIcon", Pause_SoundIcon);
  Field(v, "Pause_VibrateIcon", Pause_VibrateIcon);
  Field(v, "Spr_SoundOn", Spr_SoundOn);
  Field(v, "Spr_SoundOff", Spr_SoundOff);
  Field(v, "Spr_VibrateOn", Spr_VibrateOn);
  Field(v, "Spr_VibrateOff", Spr_VibrateOff);
  Field(v, "Indicator_Panel", Indicator_Panel);
  Field(v, "Blcok_Panel", Blcok_Panel);
  Field(v, "RedColor", RedColor);
  Field(v, "WhiteColor", WhiteColor);
  Field(v, "GoldColor", GoldColor);
  Field(v, "UpdateTime", UpdateTime);
  Field(v, "ResultReward", ResultReward);
  Field(v, "DebugOperations", DebugOperations);
}

void UIManager::Methods(Engine::MethodVisitor& m) {
  using Engine::Method;
  using U = UIManager;
  Method(m, "AllPanelDisactive", &U::AllPanelDisactive);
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
}

}  // namespace Baltrix
