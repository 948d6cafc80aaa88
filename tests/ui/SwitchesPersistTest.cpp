// The settings panel's switches outlive a restart: sound, vibration and the master mute are
// flipped by clicks, the game is closed, and a new run on the same profile file shows them off,
// with the off icons, and keeps the master channel muted.
#include "platform/audio/AudioService.h"
#include "platform/scene/ObjectPath.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "tests/flow/GameScene.h"
#include "tests/platform/prefs/TempDir.h"
#include "ui/MasterVolumeToggleEx.h"
#include "ui/UIManager.h"


#include <filesystem>
#include <string>

namespace Baltrix::testing {
namespace {

namespace fs = std::filesystem;

class SwitchesPersist : public GameScene {
 protected:
  ~SwitchesPersist() override {
    NewWorld();  // before the store it writes to goes
    store_.reset();
  }
  // A run of the game on the profile file, as a launch makes it.
  void Launch() {
    NewWorld();
    store_.reset();
    store_ = std::make_unique<Engine::PrefsStore>(dir_ / "prefs.sqlite3");
    store_->MakeCurrent();
    Start();
    Steps(2);
    UIManager::Instance()->OnPausePanelOpen(true);
    Steps(2);
  }
  void Click(Engine::Selectable& control) {
    const auto result = world().Service<Engine::EventSystem>().Press(control);
    ASSERT_TRUE(result) << result.reason;
    Steps(1);
  }
  Engine::Selectable& Control(const char* path) {
    std::string error;
    Engine::GameObject* go = Engine::FollowRootedPath(world().RootObjects(), path, error);
    EXPECT_TRUE(go) << error;
    return *go->GetComponent<Engine::Selectable>();
  }

  const TempDir folder_;
  const fs::path dir_ = folder_.path();
  std::unique_ptr<Engine::PrefsStore> store_;
};

TEST_F(SwitchesPersist, SoundVibrationAndMasterMuteKeepTheirStateAfterARestart) {
  Launch();
  EXPECT_TRUE(game().SoundSwitch && game().VibrateSwitch);
  Click(Control("/Canvas/Pause/PauseBox/SoundBtn"));
  Click(Control("/Canvas/Pause/PauseBox/VibrateBtn"));
  Click(Control("/Canvas/Pause/PauseBox/MasterVolumeBtn"));
  EXPECT_TRUE(world().Service<Engine::AudioService>().masterMuted());
  world().SendApplicationQuit();

  Launch();
  const UIManager& ui = *UIManager::Instance();
  EXPECT_FALSE(game().SoundSwitch);
  EXPECT_FALSE(game().VibrateSwitch);
  EXPECT_EQ(ui.Pause_SoundIcon->sprite, ui.Spr_SoundOff);
  EXPECT_EQ(ui.Pause_VibrateIcon->sprite, ui.Spr_VibrateOff);
  EXPECT_TRUE(world().Service<Engine::AudioService>().masterMuted());
  auto& master = static_cast<Engine::Toggle&>(Control("/Canvas/Pause/PauseBox/MasterVolumeBtn"));
  EXPECT_TRUE(master.isOn);
  EXPECT_EQ(master.gameObject().GetComponent<MasterVolumeToggleEx>()->toggleImage->sprite, "SpeakerOff");

  // And back on, again across a restart.
  Click(Control("/Canvas/Pause/PauseBox/SoundBtn"));
  Click(master);
  world().SendApplicationQuit();
  Launch();
  EXPECT_TRUE(game().SoundSwitch);
  EXPECT_FALSE(game().VibrateSwitch);
  EXPECT_FALSE(world().Service<Engine::AudioService>().masterMuted());
}

}  // namespace
}  // namespace Baltrix::testing
