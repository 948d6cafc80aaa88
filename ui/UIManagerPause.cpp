// The pause panel in play (time stops, a way home) and the settings panel on the title (time
// runs), with the sound and vibration switches of the profile.
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/replay/ReplayService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Language.h"
#include "ui/UIManager.h"

namespace Baltrix {

void UIManager::SetPauseIcons() {
  const GameManager* game = GameManager::Instance();
  if (!game) return;
  if (Pause_SoundIcon) Pause_SoundIcon->sprite = game->SoundSwitch ? Spr_SoundOn : Spr_SoundOff;
  if (Pause_VibrateIcon) Pause_VibrateIcon->sprite = game->VibrateSwitch ? Spr_VibrateOn : Spr_VibrateOff;
}

void UIManager::OnPausePanelOpen(bool fromTitle) {
  const GameManager* game = GameManager::Instance();
  SetShown(Pause_Panel, true);
  SetPauseIcons();
  SetShown(Confirm_Panel, false);
  SetShown(Options_Panel, false);
  SetShown(Pause_QuitBtn, fromTitle);
  if (Pause_RestartBtn) {
    Pause_RestartBtn->gameObject().SetActive(!fromTitle);
    Pause_RestartBtn->interactable = !fromTitle && CanRestartFree();
  }
  if (fromTitle) {
    SetShown(Pause_HomeBtn, false);
    SetText(Pause_TitleTxt.get(), Engine::Tr("SETTING"));
    if (game) Engine::Time::SetTimeScale(game->GameTimeScale);
  } else {
    SetText(Pause_TitleTxt.get(), Engine::Tr("PAUSED"));
    SetShown(Pause_HomeBtn, true);
    Engine::Time::SetTimeScale(0);
  }
}

void UIManager::OnClickPauseClose() {
  if (const GameManager* game = GameManager::Instance()) Engine::Time::SetTimeScale(game->GameTimeScale);
  SetShown(Confirm_Panel, false);
  SetShown(Options_Panel, false);
  SetShown(Pause_Panel, false);
}

void UIManager::OnClickPause_GoHome() {
  OnClickPauseClose();
  OnGoHome();
}

void UIManager::OnClickPause_SoundControl() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  game->SoundSwitch = !game->SoundSwitch;
  SetPauseIcons();
  game->SetPlayerData();
  if (SoundManager* sound = SoundManager::Instance()) sound->OnCheckAndPlay_BGM();
}

void UIManager::OnClickLanguage() { SwitchToNextLanguage(world()); }

void UIManager::OnClickPause_VibrateControl() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  game->VibrateSwitch = !game->VibrateSwitch;
  SetPauseIcons();
  game->SetPlayerData();
}

void UIManager::OnPauseUI_Setting() {
  AllPanelDisactive();
  SetShown(Pause_Panel, true);
}

namespace {
bool Showing(const Engine::Ref<Engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }
}  // namespace

void UIManager::OnClickBack() {
  // Nothing goes back under the input blocker or the waiting indicator, as no button can be hit.
  if (Showing(Blcok_Panel) || Showing(Indicator_Panel)) return;
  if (Showing(Confirm_Panel)) {
    OnPlayButtonSound();
    OnClickConfirm_No();
  } else if (Showing(Options_Panel)) {
    OnPlayButtonSound();
    OnClickOptionsClose();
  } else if (Showing(End_Panel)) {
    OnPlayButtonSound();
    OnClickEndingClose();
  } else if (Showing(Pause_Panel)) {
    OnPlayButtonSound();
    OnClickPauseClose();
  } else if (Showing(AP_Panel)) {
    OnPlayButtonSound();
    OnClickAP_Panel_Close();
  } else if (Showing(Shop_Panel)) {
    OnPlayButtonSound();
    OnClickShopExit();
  } else if (Showing(InGame_Panel)) {
    OnPlayButtonSound();
    OnPausePanelOpen(false);
  }
}

void UIManager::OnApplicationFocus(bool hasFocus) {
  const GameManager* game = GameManager::Instance();
  // Only a running round pauses; an open pause panel stays as it is. A replay has a pause of its
  // own: paused by the game, it would stand still and diverge.
  if (hasFocus || !game || !game->IsPlaying || !InGame_Panel || !InGame_Panel->activeSelf()) return;
  if (world().Service<ReplayService>().playing()) return;
  if (Pause_Panel && Pause_Panel->activeSelf()) return;
  OnPausePanelOpen(false);
}

}  // namespace Baltrix
