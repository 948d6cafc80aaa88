#pragma once
// The one screen manager: every panel, label and button of the interface and every handler the
// buttons call. One main screen shows at a time (title, shop, play, stage result, chapter
// result); the action-point and pause panels open over it. Handlers live in one file per screen.
#include "foundation/singleton/MonoSingleton.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/ui/Localization.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Slider;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

class NorrikTweenScale;

namespace Baltrix {

class UIManager : public MonoSingleton<UIManager> {
  BALTRIX_COMPONENT_NS(Baltrix, UIManager)

 public:
  template <class T>
  using R = Engine::Ref<T>;
  using Obj = Engine::Ref<Engine::GameObject>;

  // Top bar.
  Obj Top_GoldGroup;
  Obj Top_ActionPointGroup;
  Obj Top_ActionPanelOpenBtn;
  R<Engine::RectTransform> Top_GoldIconRect;
  R<Engine::Text> Top_GoldText;
  R<Engine::Text> Top_ActionPoint_Text;
  // Title.
  Obj Title_Panel;
  R<Engine::Text> Title_StageText;
  R<Engine::Button> Title_GameStartBtn;
  R<Engine::Button> Title_AD_RewardBtn;
  // Action-point panel.
  Obj AP_Panel;
  R<Engine::Text> AP_CurrentAP_Text;
  R<Engine::Text> AP_RemainsTimeText;
  R<Engine::Button> AP_Charging_AD_Btn;
  // Shop.
  Obj Shop_Panel;
  R<Engine::Button> Shop_AD_RewardBtn;
  R<Engine::Button> Shop_Purchase_Gold;
  R<Engine::Button> Shop_Purchase_AD;
  Obj Shop_Select;
  Obj Shop_Selected;
  // Bobs the ball on show while the shop is open; back at rest when the shop closes.
  Engine::Ref<NorrikTweenScale> Shop_BallBob;
  R<Engine::Text> Shop_ContentsText;
  R<Engine::Text> Shop_PurchasePrice_Gold;
  R<Engine::Text> Shop_PurchasePrice_AD;
  // Play.
  Obj InGame_Panel;
  // Stage result.
  Obj SResult_Panel;
  Obj SResult_ClearGroup;
  Obj SResult_FailGroup;
  R<Engine::Text> SResult_ClearRewardTxt;
  R<Engine::Text> SResult_ClearRewardBtnTxt;
  R<Engine::Button> SResult_ClearRewardBtn_AD;
  R<Engine::Button> SResult_ClearRewardBtn_Claim;
  R<Engine::Button> SResult_Fail_ReviveBtn_AD;
  R<Engine::Button> SResult_Fail_ReviveBtn_Gold;
  R<Engine::Text> SResult_FailContentsText;
  R<Engine::Text> SResult_FailRevivePrice;
  // Chapter result.
  Obj CResult_Panel;
  Obj CResult_ClearGroup;
  R<Engine::Text> CResult_Clear_ChapterTxt;
  R<Engine::Text> CResult_ClearAcquiredGoldTxt;
  R<Engine::Text> CResult_ClearRewardTxt_AD;
  R<Engine::Button> CResult_ClearRewardBtn_AD;
  R<Engine::Button> CResult_ClearRewardBtn_Claim;
  // Pause and settings.
  Obj Pause_Panel;
  Obj Pause_HomeBtn;
  R<Engine::Text> Pause_TitleTxt;
  R<Engine::Image> Pause_SoundIcon;
  R<Engine::Image> Pause_VibrateIcon;
  std::string Spr_SoundOn;
  std::string Spr_SoundOff;
  std::string Spr_VibrateOn;
  std::string Spr_VibrateOff;
  // Where the player is: the stage label ("3-2") in play and on the results, the chapter's
  // stages as dots on the title with what opens a locked chapter, a stage's best result.
  R<Engine::Text> InGame_StageTxt;
  R<Engine::Text> SResult_StageTxt;
  R<Engine::Text> CResult_StageTxt;
  R<Engine::Text> SResult_BestTxt;
  R<Engine::Text> CResult_BestTxt;
  Obj SResult_NewBest;
  Obj CResult_NewBest;
  std::vector<R<Engine::Image>> Title_StageDots;
  R<Engine::Text> Title_LockTxt;
  Obj Title_LockBadge;  // the dark backing that keeps it readable on every theme
  Engine::Color DotClearedColor{1, 0.78f, 0.24f, 1};
  Engine::Color DotCurrentColor{1, 1, 1, 1};
  Engine::Color DotLockedColor{0.23f, 0.3f, 0.52f, 1};
  // WATCH: the stage's best clear played again, on the results and for the chapter on the title
  // (its latest stage with one); hidden where there is none.
  Obj Title_WatchBtn;
  Obj SResult_WatchBtn;
  Obj CResult_WatchBtn;
  // The ending after the campaign's last stage: totals and credits over the title.
  Obj End_Panel;
  R<Engine::Text> End_TotalsTxt;
  // More of the pause and settings panel: a restart where it costs nothing, a question before
  // giving up a chapter, QUIT on the title's settings, and the options (volumes, fullscreen,
  // hints, keys).
  R<Engine::Button> Pause_RestartBtn;  // in play; pressable only where restarting is free
  Obj Pause_QuitBtn;
  Obj Confirm_Panel;
  R<Engine::Text> Confirm_Txt;
  Obj Options_Panel;
  R<Engine::Slider> Options_MusicSlider;
  R<Engine::Slider> Options_EffectsSlider;
  R<Engine::Text> Options_FullscreenTxt;
  // The key buttons' labels: turn left, turn right, launch.
  R<Engine::Text> Options_KeyAimLeftTxt;
  R<Engine::Text> Options_KeyAimRightTxt;
  R<Engine::Text> Options_KeyLaunchTxt;
  // Overlays switched by other parts of the game.
  Obj Indicator_Panel;
  Obj Blcok_Panel;
  // Values.
  Engine::Color RedColor{0.9f, 0.25f, 0.25f, 1};
  Engine::Color WhiteColor{1, 1, 1, 1};
  Engine::Color GoldColor{1, 0.8f, 0.2f, 1};
  float UpdateTime = 0.5f;
  std::int32_t ResultReward = 0;
  // The test controls (free gold, points, clearing the store) answer only when the game was
  // started with --debug.
  bool DebugOperations = false;

  // Shared by every screen.
  void AllPanelDisactive();
  void RefreshTopUI();
  std::string GetCommaText(std::int32_t data) const;
  std::string GetActionPointText() const;

  // Title and action points.
  void OnTitleUI_Setting();
  void OnInGameUI_Setting();
  void OnClickGameStart();
  void OnClickNextThema(bool isLeft);
  void OnClickNextStage(bool isLeft);
  void OnClickAP_Panel_Open();
  void OnClickAP_Panel_Close();
  Engine::Routine Co_AP_ChargingCalculater();
  void OnClickAP_ChargeingAD();
  void OnClickGold_RewardAD();
  void OnPlayButtonSound();
  void OnPlaySFX_Sound(std::int32_t type);
  void TEST_GETGOLD();
  void TEST_GETACTIONPOINT();
  void TEST_CACHE_CLEAR();

  // The ball shop.
  void OnClickShopBtn();
  void OnShopUI_Setting();
  void OnClickShopExit();
  void OnClickNextBall(bool isLeft);
  void Refresh_ShopUI();
  void OnClickShopPurchase_Gold();
  void OnClickShopPurchase_AD();
  void OnClickShopUseBtn();

  // Results, revive and rewards.
  void ResultUI_VictorySetting();
  void ResultUI_FailSetting();
  void OnClickStageClearReward_Claim();
  void OnClickStageClearReward_AD();
  void OnStageClearAndNextStage();
  void OnClickChapterReward_Claim();
  void OnClickChapterReward_AD();
  void OnClickRevive_Gold();
  void OnClickRevive_AD();
  void OnClickRevive_Cancle();
  void OnGoHome();
  // Revive price for the revives used so far: round(F + (F * R) * n), in floats, ties to even.
  static std::int32_t RevivePrice(float firstPrice, float increaseRate, std::int32_t reviveCount);

  // Pause and settings.
  void OnPausePanelOpen(bool fromTitle);
  void OnClickPauseClose();
  void OnClickPause_GoHome();
  void OnClickPause_SoundControl();
  void OnClickPause_VibrateControl();
  // The settings panel's language switch: the next language, at once, kept in the profile.
  void OnClickLanguage();
  void OnPauseUI_Setting();
  // HOME in play asks first: going home gives up the chapter (its stages start over and entering
  // it again costs an action point).
  void OnClickPause_AskGoHome();
  void OnClickWatchReplay();
  void OnClickConfirm_Yes();
  void OnClickConfirm_No();
  // Shown only where it costs nothing: in play, past a chapter's first stage.
  bool CanRestartFree() const;
  void OnClickPause_Restart();
  // Saves the profile and ends the game.
  void OnClickQuit();
  void OnClickOptionsOpen();
  void OnClickOptionsClose();
  void OnChangeMusicVolume(float volume);
  void OnChangeEffectsVolume(float volume);
  void OnClickFullscreen();
  // A key button: its label asks for a key, and the next key pressed is bound (MenuFocus).
  void OnClickRebindKey(const std::string& action);
  void RefreshKeyLabels();
  // The first steps' hints show again, each once.
  void OnClickReplayHints();
  // Escape or a gamepad's B: pauses a round, or closes the panel on top as its close button
  // would (pause/settings, action points, shop); on the title and the results it does nothing.
  void OnClickBack();

  // Where the player is.
  std::string StageLabel(std::int32_t stage) const;
  void RefreshChapterProgress();
  // The stage WATCH plays from where it shows, -1 when there is no replay to watch.
  std::int32_t WatchableStage() const;
  void RefreshWatchButtons();
  // Shows the stage's best result, keeping this round's when it beats it; true when it did.
  bool ShowBestResult(Engine::Text* label, const Engine::Ref<Engine::GameObject>& newBest);
  // The ending's totals, shown over the title once the campaign's last stage was cleared.
  void OnEndingUI_Setting();
  void OnClickEndingClose();

  // A game sent to the background while playing pauses, as on a phone.
  void OnApplicationFocus(bool hasFocus) override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  // The rewarded-advertisement request of every advertisement button: the buttons go
  // non-interactable, then exactly one of the two actions runs.
  void RequestRewardedAd(std::initializer_list<Engine::Button*> buttons, std::function<void()> onSuccess);
  // Coins fly to the gold icon while the balance counts up; the balance grows by `amount` at once.
  void PayGold(std::int32_t amount, std::function<void()> then);
  // The chapter label and start button of the title for SelectedStage.
  void RefreshSelection();
  void SetPauseIcons();
  // After the chapter reward: home, then the ending when the campaign's last stage was cleared.
  void FinishChapter();
  std::int32_t CurrentRevivePrice() const;

  Engine::RoutineHandle chargingRoutine_;
  bool endingDue_ = false;  // the campaign's last stage was just cleared
};

// Interactable switch of a button that may be missing from a layout.
void SetInteractable(Engine::Button* button, bool interactable);
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);
// A text that is not a catalogue text (amounts); the label stops following the language.
void SetText(Engine::Text* label, const std::string& text);
// A catalogue text, shown in the current language and again after every switch.
void SetText(Engine::Text* label, Engine::Message message);

}  // namespace Baltrix
