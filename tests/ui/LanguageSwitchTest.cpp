// The settings panel's language button: a click switches every text on show at once and keeps
// the choice in the profile, and the next launch starts in it whatever the environment says.
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"
#include "tests/flow/GameScene.h"
#include "ui/Language.h"
#include "ui/UIManager.h"

namespace Baltrix::testing {
namespace {

class LanguageSwitch : public GameScene {
 protected:
  void Launch() {
    NewWorld();
    Start();
    ApplyStartLanguage(world());
    Steps(2);
    UIManager::Instance()->OnPausePanelOpen(true);
    Steps(2);
  }
  std::string Shown(const Engine::Ref<Engine::Text>& label) { return label->text; }
  std::string ButtonLabel() {
    return world().Find("LanguageBtn")->transform().Find("Label")->gameObject().GetComponent<Engine::Text>()->text;
  }
};

TEST_F(LanguageSwitch, AClickSwitchesAtOnceAndTheProfileKeepsIt) {
  ::setenv("LANG", "en_US.UTF-8", 1);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  Launch();
  UIManager& ui = *UIManager::Instance();
  EXPECT_EQ(Shown(ui.Pause_TitleTxt), "SETTING");
  EXPECT_EQ(ButtonLabel(), "English");

  const Engine::PressResult press =
      world().Service<Engine::EventSystem>().Press(*world().Find("LanguageBtn")->GetComponent<Engine::Button>());
  ASSERT_TRUE(press) << press.reason;
  EXPECT_EQ(Shown(ui.Pause_TitleTxt), "설정");
  EXPECT_EQ(Shown(ui.Title_StageText), "챕터 1");
  EXPECT_EQ(ButtonLabel(), "한국어");
  EXPECT_EQ(Engine::PlayerPrefs::GetString(kLanguageKey), "ko");
  // What the rules compare stays as it is.
  EXPECT_EQ(game().GetActionPointRemainsTime(), GameManager::RemainsFull);

  Launch();
  EXPECT_EQ(UIManager::Instance()->Pause_TitleTxt->text, "설정");

  // A stored language without a catalogue gives way to the environment.
  Engine::PlayerPrefs::SetString(kLanguageKey, "xx");
  ::setenv("LANG", "ko_KR.UTF-8", 1);
  EXPECT_EQ(StartLanguage({"en", "ko"}), "ko");
  ::unsetenv("LANG");
  EXPECT_EQ(StartLanguage({"en", "ko"}), "en");
}

}  // namespace
}  // namespace Baltrix::testing
