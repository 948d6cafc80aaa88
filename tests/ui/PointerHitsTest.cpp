// Mouse clicks at the buttons' screen places reach them at the window's own size and at others,
// where the portrait canvas is letterboxed: start a round, pause it, close the pause panel, and
// a click in a black bar beside the canvas hits nothing.
#include "platform/input/InputService.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/scene/ObjectPath.h"
#include "platform/ui/RectTransform.h"
#include "tests/flow/GameScene.h"
#include "ui/UIManager.h"

namespace Baltrix::testing {
namespace {

class PointerHits : public GameScene {
 protected:
  void Click(Engine::Vector2 at) {
    auto& input = world().Service<Engine::InputService>();
    input.PointerDown(Engine::MousePointerId, at);
    Steps(1);
    input.PointerUp(Engine::MousePointerId, at);
    Steps(1);
  }
  void ClickButton(std::string_view path) {
    std::string error;
    Engine::GameObject* button = Engine::FollowRootedPath(world().RootObjects(), path, error);
    ASSERT_TRUE(button) << error;
    Click(button->GetComponent<Engine::RectTransform>()->ScreenCenter());
  }
  static bool Shown(const Engine::Ref<Engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }
};

TEST_F(PointerHits, ButtonsAnswerClicksAtTheirPlaceAtEveryWindowSize) {
  struct Case {
    Engine::Vector2 screen;
    bool sideBars;
  };
  for (const Case c : {Case{{540, 960}, false}, Case{{1080, 1920}, false}, Case{{960, 540}, true},
                       Case{{700, 960}, true}, Case{{540, 1200}, false}}) {
    SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y);
    NewWorld();
    world().Service<Engine::InputService>().screenSize = c.screen;
    Start();
    Steps(2);
    UIManager& ui = *UIManager::Instance();
    const Engine::Vector2 start = ui.Title_GameStartBtn->gameObject().GetComponent<Engine::RectTransform>()->ScreenCenter();
    EXPECT_TRUE(start.x > 0 && start.x < c.screen.x && start.y > 0 && start.y < c.screen.y);
    if (c.sideBars) {
      Click({2, start.y});  // in the bar left of the canvas, level with the start button
      EXPECT_TRUE(Shown(ui.Title_Panel)) << "a click in the bar starts nothing";
    }
    ClickButton("/Canvas/Title/StartBtn");
    ASSERT_TRUE(Shown(ui.InGame_Panel)) << "the start button took the click";
    Steps(10);
    ClickButton("/Canvas/InGame/PauseBtn");
    ASSERT_TRUE(Shown(ui.Pause_Panel)) << "the pause button took the click";
    EXPECT_EQ(world().time.timeScale, 0);
    ClickButton("/Canvas/Pause/PauseBox/CloseBtn");
    EXPECT_FALSE(Shown(ui.Pause_Panel)) << "the close button took the click";
    EXPECT_EQ(world().time.timeScale, game().GameTimeScale);
  }
}

}  // namespace
}  // namespace Baltrix::testing
