// Around the pause and settings panel: the question before giving up a chapter, the free
// restart, QUIT, and the options panel (music and effects volumes, fullscreen).
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "flow/KeyBindings.h"
#include "platform/core/Log.h"
#include "ui/HintGuide.h"
#include "ui/MenuFocus.h"
#include "ui/UIManager.h"

#include <set>

namespace Baltrix {

void UIManager::OnClickPause_AskGoHome() {
  const GameManager* game = GameManager::Instance();
  // Only a round in play has a chapter to lose; from anywhere else home is plain.
  if (!game || !game->CurrentStageData || !InGame_Panel || !InGame_Panel->activeSelf()) return OnClickPause_GoHome();
  // Translators: {0} the chapter's number.
  SetText(Confirm_Txt.get(), Engine::Tr("Going home gives up chapter {0}: its stages start over, and entering it again costs an action point.",
                                        {std::to_string(game->CurrentStageData->CHARTER)}));
  SetShown(Confirm_Panel, true);
}

void UIManager::OnClickConfirm_Yes() {
  SetShown(Confirm_Panel, false);
  OnClickPause_GoHome();
}

void UIManager::OnClickConfirm_No() { SetShown(Confirm_Panel, false); }

bool UIManager::CanRestartFree() const {
  const GameManager* game = GameManager::Instance();
  // A chapter's first stage costs an action point each time it starts.
  return game && game->CurrentStageData && game->CurrentStageData->STAGE > 1 && InGame_Panel && InGame_Panel->activeSelf();
}

void UIManager::OnClickPause_Restart() {
  if (!CanRestartFree()) return;
  OnClickPauseClose();
  if (PoolManager* pool = PoolManager::Instance()) pool->ReleaseAllPooledObject();
  OnClickGameStart();
}

void UIManager::OnClickQuit() {
  if (GameManager* game = GameManager::Instance()) game->SetPlayerData();
  world().Service<Engine::Application>().Quit();
}

void UIManager::OnClickOptionsOpen() {
  if (const SoundManager* sound = SoundManager::Instance()) {
    if (Engine::Slider* music = Options_MusicSlider.get()) music->SetValueWithoutNotify(sound->MusicVolume);
    if (Engine::Slider* effects = Options_EffectsSlider.get()) effects->SetValueWithoutNotify(sound->EffectsVolume);
  }
  SetText(Options_FullscreenTxt.get(), world().Service<Engine::Application>().fullscreen ? Engine::Tr("ON") : Engine::Tr("OFF"));
  RefreshKeyLabels();
  SetShown(Options_Panel, true);
}

void UIManager::OnClickOptionsClose() { SetShown(Options_Panel, false); }

void UIManager::OnChangeMusicVolume(float volume) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicVolume(volume);
}

void UIManager::OnChangeEffectsVolume(float volume) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SetEffectsVolume(volume);
}

void UIManager::OnClickFullscreen() {
  Engine::Application& app = world().Service<Engine::Application>();
  app.fullscreen = !app.fullscreen;
  SetText(Options_FullscreenTxt.get(), app.fullscreen ? Engine::Tr("ON") : Engine::Tr("OFF"));
}

void UIManager::OnClickReplayHints() { HintGuide::ReplayAll(); }

namespace {
// The keys the game binds at first are named in the player's language; any other key keeps the
// name the keyboard layer gives it ("A", "F5").
void ShowKey(Engine::Text* label, const std::string& key) {
  static const std::set<std::string> named{Engine::TrMark("Left"), Engine::TrMark("Right"), Engine::TrMark("Space")};
  if (named.count(key))
    SetText(label, Engine::Tr(key));
  else
    SetText(label, key);
}
}  // namespace

void UIManager::RefreshKeyLabels() {
  ShowKey(Options_KeyAimLeftTxt.get(), KeyBindings::Primary(KeyAction::AimLeft));
  ShowKey(Options_KeyAimRightTxt.get(), KeyBindings::Primary(KeyAction::AimRight));
  ShowKey(Options_KeyLaunchTxt.get(), KeyBindings::Primary(KeyAction::Launch));
}

void UIManager::OnClickRebindKey(const std::string& action) {
  const std::optional<KeyAction> which = KeyBindings::ActionNamed(action);
  MenuFocus* focus = world().FindObjectOfType<MenuFocus>();
  if (!which || !focus) {
    Engine::Debug::LogError("no key to bind for \"" + action + "\"");
    return;
  }
  RefreshKeyLabels();
  Engine::Text* label = *which == KeyAction::AimLeft    ? Options_KeyAimLeftTxt.get()
                        : *which == KeyAction::AimRight ? Options_KeyAimRightTxt.get()
                                                        : Options_KeyLaunchTxt.get();
  SetText(label, Engine::Tr("PRESS A KEY"));
  focus->CaptureKeyFor(*which);
}

}  // namespace Baltrix
