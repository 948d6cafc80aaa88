// The saved profile: the defaults of a first launch, what stored values read as, and old
// profiles that name a stage or a ball the tables no longer hold.
#include "GameScene.h"
#include "tests/platform/prefs/FaultVfs.h"
#include "tests/platform/prefs/TempDir.h"

#include <string>

namespace Baltrix::testing {
namespace {

// Each test runs a whole game scene over a preference store and reads the outcome from the game's
// fields, the stored keys and the logged complaints. Keys set before Start() are met by the launch
// itself, while GetPlayerData() reads them again in a running game and SetPlayerData() writes
// them. The launch and save tests share this key list, so a key left out of it goes unchecked in
// both.
constexpr std::string_view kKeys[] = {GameManager::KeyActionPoint, GameManager::KeyGold,
                                      GameManager::KeyBallIndex,   GameManager::KeyStage,
                                      GameManager::KeyChargingStartTime, GameManager::KeyVibrateSwitch,
                                      GameManager::KeySoundSwitch};

using Profile = GameScene;

TEST_F(Profile, FirstLaunchTakesTheConfigurationAndWritesNothing) {
  Start();
  const Table_Config& config = tables().Config_Property;
  EXPECT_EQ(game().Player_Gold, config.DEFAULT_USE_GOLD);
  EXPECT_EQ(game().Player_Action_Point, config.ACTION_POINT_MAX);
  EXPECT_EQ(game().PlayerBallIndex, config.BALL_DEFAULT_INDEX);
  EXPECT_EQ(game().PlayerStage, 0);
  EXPECT_TRUE(game().SoundSwitch);
  EXPECT_TRUE(game().VibrateSwitch);
  EXPECT_EQ(game().AP_ChargingStartTime, "");
  // Presence is checked, not the value, because a read with a default cannot tell an absent key
  // from a stored default.
  for (std::string_view key : kKeys) EXPECT_FALSE(prefs().HasKey(key)) << key;
  EXPECT_TRUE(Complaints().empty());
}

TEST_F(Profile, StoredValuesReadBackAndSwitchesAreOnOnlyAtOne) {
  Start();
  struct Case {
    int stored;
    bool on;
  };
  // The 2 and the -1 tell a comparison with one from a mere test for nonzero, which would turn
  // both on.
  for (const Case c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{-1, false}}) {
    prefs().SetInt(GameManager::KeySoundSwitch, c.stored);
    prefs().SetInt(GameManager::KeyVibrateSwitch, c.stored);
    game().GetPlayerData();
    EXPECT_EQ(game().SoundSwitch, c.on) << c.stored;
    EXPECT_EQ(game().VibrateSwitch, c.on) << c.stored;
  }
  // A stored 0 is a real balance and must not give way to DEFAULT_USE_GOLD.
  prefs().SetInt(GameManager::KeyGold, 0);
  prefs().SetInt(GameManager::KeyStage, 5);
  prefs().SetString(GameManager::KeyChargingStartTime, "2026-12-23T12:00:00");
  game().GetPlayerData();
  EXPECT_EQ(game().Player_Gold, 0);
  EXPECT_EQ(game().PlayerStage, 5);
  EXPECT_EQ(game().AP_ChargingStartTime, "2026-12-23T12:00:00");
}

TEST_F(Profile, SaveWritesAllSevenKeysAndTheyLoadBack) {
  Start();
  game().Player_Gold = 1234;
  game().Player_Action_Point = 2;
  game().PlayerStage = 6;
  game().SoundSwitch = false;
  game().AP_ChargingStartTime = "2026-12-23T12:10:00";
  game().SetPlayerData();
  for (std::string_view key : kKeys) EXPECT_TRUE(prefs().HasKey(key)) << key;
  // The fallback 9 would come back if the key were absent, so a 0 shows that "off" was written.
  EXPECT_EQ(prefs().GetInt(GameManager::KeySoundSwitch, 9), 0);
  // Spoils the gold in memory, so the 1234 below can only come from the store.
  game().Player_Gold = 0;
  game().GetPlayerData();
  EXPECT_EQ(game().Player_Gold, 1234);
  EXPECT_EQ(game().Player_Action_Point, 2);
  EXPECT_EQ(game().PlayerStage, 6);
  EXPECT_FALSE(game().SoundSwitch);
}

TEST_F(Profile, AStageOrBallMissingFromTheTablesFallsBackWithAWarning) {
  prefs().SetInt(GameManager::KeyStage, 9999);
  prefs().SetInt(GameManager::KeyBallIndex, 77);
  Start();
  EXPECT_EQ(game().PlayerStage, 0);
  EXPECT_EQ(game().SelectedStage, 0);
  EXPECT_EQ(game().PlayerBallIndex, tables().Config_Property.BALL_DEFAULT_INDEX);
  EXPECT_EQ(game().CurrentStageData, (*tables().StageList)[0]);
  EXPECT_TRUE(log().Contains("profile's stage 9999", Engine::LogLevel::Warning));
  EXPECT_TRUE(log().Contains("profile's ball 77", Engine::LogLevel::Warning));
  // One warning for the stage and one for the ball; the fallback itself must add no third
  // complaint.
  EXPECT_EQ(Complaints().size(), 2u);
  EXPECT_EQ(ball().CurrentBallData->INDEX, tables().Config_Property.BALL_DEFAULT_INDEX);
}

TEST_F(Profile, AFileThatCannotBeWrittenShowsItsProgressAndIsToldOfOnce) {
  const TempDir dir;
  const auto file = dir.path() / Engine::PrefsStore::kFileName;
  {
    // The inner scope ends this store before the same file is opened again, and its save must come
    // before the write protection starts.
    Engine::PrefsStore saved(file);
    saved.SetInt(GameManager::KeyGold, 70);
    ASSERT_TRUE(saved.Save());
  }
  const FaultVfs writeProtected({.readOnly = true});
  Engine::PrefsStore store(file);
  // Must precede Start(), so that the launch reads the 70 from this store.
  store.MakeCurrent();
  Start();
  EXPECT_EQ(game().Player_Gold, 70);
  // The gold changes before each save (71, 72, 73), so each one has something new to write, yet a
  // single complaint is expected.
  for (int save = 0; save < 3; ++save) {
    game().Player_Gold += 1;
    game().SetPlayerData();
  }
  ASSERT_EQ(Complaints().size(), 1u) << Complaints().back().text;
  EXPECT_TRUE(log().Contains("without saving progress", Engine::LogLevel::Error));
  NewWorld();  // before the store it reads goes
}

}  // namespace
}  // namespace Baltrix::testing
