/*
 * Loads the player's profile from the preferences, repairs entries the tables cannot serve and
 * brings the scene into its title state. Start runs that chain once; OnInitializeSetting is its
 * repeatable part and also the way back when a stage cannot be built. PlayerStage is the saved
 * progress, while SelectedStage is what the stage build reads and is not saved. Fields and Methods
 * expose the members to the engine by name.
 */
#include "flow/GameManager.h"

#include "data/tables/TableManager.h"
#include "flow/GameHooks.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/World.h"
#include "platform/prefs/PlayerPrefs.h"

#include <string>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(GameManager)

using Engine::PlayerPrefs;

void GameManager::Start() {
  // These flags are not part of the stored profile, so each start begins with advertisements on
  // and no round running.
  IsSkip_AD = false;
  IsVictory = false;
  IsPlaying = false;
  GetPlayerData();
  if (TableManager* tables = TableManager::Instance()) {
    // Replaced in memory only; the next save writes them.
    if (Player_Gold < 0) Player_Gold = tables->Config_Property.DEFAULT_USE_GOLD;
    if (Player_Action_Point < 0) Player_Action_Point = tables->Config_Property.ACTION_POINT_MAX;
  }
  // Must come after the profile is read and before the theme lookup: with 20 stages, a stored
  // stage 25 becomes 0 here, and the theme is then that of stage 0.
  FallBackFromMissingProfileEntries();
  if (const auto stage = CurrentStageOf(PlayerStage)) SelectedThema = stage->THEMA;
  SelectedStage = PlayerStage;
  OnInitializeSetting();
  GameHooks::ShowTitleScreen();
  // The handlers are attached before the service starts, so an event raised during its
  // initialisation is not missed.
  OnAdsInit();
  GameHooks::StartAdService();
  world().time.timeScale = GameTimeScale;
}

// Overwrites all seven profile members, so changes not yet saved are lost. Values are taken as
// stored; FallBackFromMissingProfileEntries checks stage and ball afterwards.
void GameManager::GetPlayerData() {
  const TableManager* tables = TableManager::Instance();
  const std::int32_t defaultBall = tables ? tables->Config_Property.BALL_DEFAULT_INDEX : 0;
  // -1 marks a missing entry, which Start replaces from the tables. A stored 0 stays 0, so a
  // player who has spent everything is not refilled by restarting.
  Player_Action_Point = PlayerPrefs::GetInt(KeyActionPoint, -1);
  Player_Gold = PlayerPrefs::GetInt(KeyGold, -1);
  PlayerBallIndex = PlayerPrefs::GetInt(KeyBallIndex, defaultBall);
  PlayerStage = PlayerPrefs::GetInt(KeyStage, 0);
  AP_ChargingStartTime = PlayerPrefs::GetString(KeyChargingStartTime, "");
  // Only a stored 1 means on; a missing entry counts as on through the default.
  VibrateSwitch = PlayerPrefs::GetInt(KeyVibrateSwitch, 1) == 1;
  SoundSwitch = PlayerPrefs::GetInt(KeySoundSwitch, 1) == 1;
}

// Mirrors GetPlayerData key by key; a new profile entry has to be added to both, with the same
// encoding.
void GameManager::SetPlayerData() {
  PlayerPrefs::SetInt(KeyActionPoint, Player_Action_Point);
  PlayerPrefs::SetInt(KeyGold, Player_Gold);
  PlayerPrefs::SetInt(KeyBallIndex, PlayerBallIndex);
  PlayerPrefs::SetInt(KeyStage, PlayerStage);
  PlayerPrefs::SetString(KeyChargingStartTime, AP_ChargingStartTime);
  PlayerPrefs::SetInt(KeyVibrateSwitch, VibrateSwitch ? 1 : 0);
  PlayerPrefs::SetInt(KeySoundSwitch, SoundSwitch ? 1 : 0);
  // The store tells of a failure itself: once when it opens a file it cannot save to, and at
  // each write that fails.
  PlayerPrefs::Save();
}

std::shared_ptr<Table_Stage> GameManager::CurrentStageOf(std::int32_t stage) const {
  const TableManager* tables = TableManager::Instance();
  // No tables, no list and a position outside it all give nullptr, so callers need a single test.
  // A list of 20 accepts 0 to 19.
  if (!tables || !tables->StageList || stage < 0 || static_cast<std::size_t>(stage) >= tables->StageList->size())
    return nullptr;
  return (*tables->StageList)[stage];
}

void GameManager::FallBackFromMissingProfileEntries() {
  const TableManager* tables = TableManager::Instance();
  if (!tables) return;
  // Stage 0 is exempt because there is nothing further to fall back to; with an empty table
  // OnInitializeSetting logs the error instead. The repair changes memory only, until the next
  // SetPlayerData.
  if (!CurrentStageOf(PlayerStage) && PlayerStage != 0) {
    Engine::Debug::LogWarning("GameManager: the profile's stage " + std::to_string(PlayerStage) +
                              " is not in the stage table; starting from stage 0");
    PlayerStage = 0;
  }
  if (!tables->BallData_IndexDictionary.contains(PlayerBallIndex)) {
    const std::int32_t fallback = tables->Config_Property.BALL_DEFAULT_INDEX;
    Engine::Debug::LogWarning("GameManager: the profile's ball " + std::to_string(PlayerBallIndex) +
                              " is not in the ball table; using the default ball " + std::to_string(fallback));
    PlayerBallIndex = fallback;
  }
}

void GameManager::OnInitializeSetting() {
  // A round's ending may still be waiting out its delay; left running, it would bring up a result
  // screen or an advertisement over the title.
  if (endingRoutine_) Engine::StopRoutine(*this, endingRoutine_);
  endingRoutine_ = {};
  FallBackFromMissingProfileEntries();
  CurrentStageData = CurrentStageOf(PlayerStage);
  // Without a record SelectedThema keeps its former value, and the preview maps below are set from
  // that.
  if (CurrentStageData)
    SelectedThema = CurrentStageData->THEMA;
  else
    Engine::Debug::LogError("GameManager: the stage table is empty");
  if (PlayerController* ball = PlayerController::Instance()) {
    ball->OnPlayerSetting(PlayerBallIndex);
    ball->OnPlayerHide(false);
  }
  if (TableManager* tables = TableManager::Instance()) {
    tables->SampleMapNotTweenSetting(static_cast<ThemaColor>(SelectedThema));
    // The counterpart is in OnGameStartSetting, which switches the preview group off once the
    // stage is built.
    if (tables->SampleMapGroup) tables->SampleMapGroup->gameObject().SetActive(true);
  }
  // Pooled objects go back before the old root is destroyed, the same order as in
  // OnGameStartSetting.
  if (PoolManager* pool = PoolManager::Instance()) pool->ReleaseAllPooledObject();
  RenewMapParent();
}

// Static pieces and merged meshes are parented to this root, so replacing it clears the previous
// stage. Afterwards Trf_MapParent refers to a live object, which the stage build relies on when it
// dereferences it unchecked.
void GameManager::RenewMapParent() {
  if (Engine::Transform* old = Trf_MapParent.get()) world().Destroy(&old->gameObject());
  Engine::GameObject& map = world().CreateGameObject("Map");
  map.transform().SetPosition({0, 0, 0});
  Trf_MapParent = &map.transform();
}

// The strings are separate from the C++ identifiers, so renaming a member does not rename its
// exposed field. The private endingRoutine_ is not exposed.
void GameManager::Fields(Engine::FieldVisitor& v) {
  Engine::Field(v, "Player_Action_Point", Player_Action_Point);
  Engine::Field(v, "Player_Gold", Player_Gold);
  Engine::Field(v, "PlayerBallIndex", PlayerBallIndex);
  Engine::Field(v, "PlayerStage", PlayerStage);
  Engine::Field(v, "SelectedThema", SelectedThema);
  Engine::Field(v, "SelectedStage", SelectedStage);
  Engine::Field(v, "AcquireGold", AcquireGold);
  Engine::Field(v, "ReviveCount", ReviveCount);
  Engine::Field(v, "LaunchCount", LaunchCount);
  Engine::Field(v, "IsVictory", IsVictory);
  Engine::Field(v, "IsPlaying", IsPlaying);
  Engine::Field(v, "VibrateSwitch", VibrateSwitch);
  Engine::Field(v, "SoundSwitch", SoundSwitch);
  Engine::Field(v, "IsSkip_AD", IsSkip_AD);
  Engine::Field(v, "AP_ChargingStartTime", AP_ChargingStartTime);
  Engine::Field(v, "CurrentStageData", CurrentStageData);
  Engine::Field(v, "Trf_MapParent", Trf_MapParent);
  Engine::Field(v, "GameTimeScale", GameTimeScale, {0, MaxTimeScale});
  Engine::Field(v, "StartPosition", StartPosition);
  Engine::Field(v, "ChargingTime", ChargingTime);
  Engine::Field(v, "GoldEffectMng", GoldEffectMng);
  Engine::Field(v, "AD_CALLBACK_SUCCESS", AD_CALLBACK_SUCCESS);
  Engine::Field(v, "AD_CALLBACK_FAIL", AD_CALLBACK_FAIL);
  Engine::Field(v, "adtype", adtype);
}

// Co_GameEndingRoutine is not listed: OnGameEnd starts it and keeps the handle needed to stop it.
void GameManager::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "GetPlayerData", &GameManager::GetPlayerData);
  Engine::Method(m, "SetPlayerData", &GameManager::SetPlayerData);
  Engine::Method(m, "OnInitializeSetting", &GameManager::OnInitializeSetting);
  Engine::Method(m, "GetActionPointRemainsTime", &GameManager::GetActionPointRemainsTime);
  Engine::Method(m, "OnDecreaseActionPoint", &GameManager::OnDecreaseActionPoint);
  Engine::Method(m, "OnGameStartSetting", &GameManager::OnGameStartSetting);
  Engine::Method(m, "OnGameEnd", &GameManager::OnGameEnd);
  Engine::Method(m, "OnPlayerRevive", &GameManager::OnPlayerRevive);
  Engine::Method(m, "OnVibrate", &GameManager::OnVibrate);
  Engine::Method(m, "OnAdsInit", &GameManager::OnAdsInit);
  Engine::Method(m, "OnInterstitialAd", &GameManager::OnInterstitialAd);
  Engine::Method(m, "OnRewardedAd", &GameManager::OnRewardedAd);
  Engine::Method(m, "OnShowAd", &GameManager::OnShowAd);
  Engine::Method(m, "AdCheckAndPlay", &GameManager::AdCheckAndPlay);
  Engine::Method(m, "AdCallbackCheckAndReset", &GameManager::AdCallbackCheckAndReset);
}

}  // namespace Baltrix
