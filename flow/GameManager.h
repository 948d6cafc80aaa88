#pragma once
// The game's flow and the owner of the player profile: start-up to the title state, the saved
// profile, action points, building a stage, the end of a round and the advertisement requests.
// One per game scene, reached through GameManager::Instance(); its start step runs after every
// creation step, so TableManager's tables are ready then.
#include "data/tables/GameTables.h"
#include "foundation/singleton/MonoSingleton.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Baltrix {

struct StageData;

// The kind of advertisement the next request shows.
enum class ADTYPE : std::int32_t { InterstitialVidio = 0, RewardedVidio = 1, Banner = 2 };
BALTRIX_ENUM(ADTYPE, {0, "InterstitialVidio"}, {1, "RewardedVidio"}, {2, "Banner"})

class GameManager : public MonoSingleton<GameManager> {
  BALTRIX_COMPONENT_NS(Baltrix, GameManager)

 public:
  // The profile's keys in the preference store, in the order they are read and written.
  static constexpr std::string_view KeyActionPoint = "Player_Action_Point";
  static constexpr std::string_view KeyGold = "Player_Gold";
  static constexpr std::string_view KeyBallIndex = "PlayerBallIndex";
  static constexpr std::string_view KeyStage = "PlayerStage";
  static constexpr std::string_view KeyChargingStartTime = "AP_ChargingStartTime";
  static constexpr std::string_view KeyVibrateSwitch = "VibrateSwitch";
  static constexpr std::string_view KeySoundSwitch = "SoundSwitch";

  // Saved profile and round state.
  std::int32_t Player_Action_Point = 0;
  std::int32_t Player_Gold = 0;
  std::int32_t PlayerBallIndex = 0;
  std::int32_t PlayerStage = 0;
  std::int32_t SelectedThema = 0;
  std::int32_t SelectedStage = 0;
  std::int32_t AcquireGold = 0;
  std::int32_t ReviveCount = 0;
  // Launches made in the current round (revives go on counting): a stage's best result.
  std::int32_t LaunchCount = 0;
  bool IsVictory = false;
  bool IsPlaying = false;
  bool VibrateSwitch = true;
  bool SoundSwitch = true;
  bool IsSkip_AD = false;
  std::string AP_ChargingStartTime;
  std::shared_ptr<Table_Stage> CurrentStageData;
  Engine::Ref<Engine::Transform> Trf_MapParent;
  // Time never runs backwards, and at most this fast (the engine's usual limit).
  static constexpr float MaxTimeScale = 100;
  float GameTimeScale = 1;
  Engine::Vector3 StartPosition{0, 0, 0};
  // What the recharge computation leaves: seconds still missing to the next point.
  double ChargingTime = 0;
  // The coin-burst animation of the result screens; held as a plain component until its class
  // lands with the screens.
  Engine::Ref<Engine::Component> GoldEffectMng;
  std::function<void()> AD_CALLBACK_SUCCESS;
  std::function<void()> AD_CALLBACK_FAIL;
  ADTYPE adtype = ADTYPE::RewardedVidio;

  // Profile.
  void GetPlayerData();
  void SetPlayerData();
  // Title state for PlayerStage: ball set up and hidden, preview maps on the stage's theme,
  // pools released, a fresh empty "Map" root.
  void OnInitializeSetting();

  // Action points.
  // The recharge state as the rules compare it: RemainsFull, or RemainsCharging and "MM : SS".
  static constexpr const char* RemainsFull = "FULL";
  static constexpr const char* RemainsCharging = "CHARGING... ";
  std::string GetActionPointRemainsTime();
  void OnDecreaseActionPoint();

  // Builds the stage at SelectedStage and starts the round. A layout that cannot be built
  // (no layout at that position, an unknown template) is logged with the stage and the
  // template, and the game goes back to the title state.
  void OnGameStartSetting();
  // Whether SelectedStage has a layout whose every template is known, the check the build makes
  // first; asked before a start is paid for. Says nothing: the build reports what is wrong.
  bool CanBuildSelectedStage() const;

  // Round end, revive, vibration and advertisement requests.
  void OnGameEnd();
  void OnPlayerRevive();
  void OnVibrate(long milliseconds);
  void OnAdsInit();
  void OnInterstitialAd();
  void OnRewardedAd();
  void OnShowAd();
  bool AdCheckAndPlay();
  void AdCallbackCheckAndReset(bool isSuccess);
  Engine::Routine Co_GameEndingRoutine();

  void Start() override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  // A stored stage or ball that the tables no longer hold falls back to stage 0 / the default
  // ball, with a warning.
  void FallBackFromMissingProfileEntries();
  // The stage record at that position of the stage list; nullptr outside it.
  std::shared_ptr<Table_Stage> CurrentStageOf(std::int32_t stage) const;
  void RenewMapParent();
  // Static pieces under the stage root, then the merged "Tiles" and "Deco" meshes.
  void BuildStaticPieces(const StageData& layout);

  Engine::RoutineHandle endingRoutine_;
};

}  // namespace Baltrix
