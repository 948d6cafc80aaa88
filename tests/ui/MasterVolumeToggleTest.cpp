// The master mute switch with its own icon: a click mutes the master channel and swaps the icon,
// the toggle's check mark is gone, and the muted state comes back on the next start.
#include "platform/audio/AudioService.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "ui/MasterVolumeToggleEx.h"

#include <gtest/gtest.h>

#include <memory>

namespace Baltrix {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A canvas with one mute switch in a world of its own; building a second one stands for the next
// start of the game. The sprite names and the image are assigned before the single Step, so they
// are in place when the first frame runs.
struct SwitchScreen {
  SwitchScreen() {
    world.Service<Engine::InputService>().screenSize = {1080, 1920};
    Engine::GameObject& canvas = world.CreateGameObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& go = world.CreateGameObject("Mute", &canvas.transform());
    go.AddComponent<Engine::RectTransform>().sizeDelta = {200, 200};
    icon = &go.AddComponent<Engine::Image>();
    toggle = &go.AddComponent<Engine::Toggle>();
    Engine::GameObject& markObject = world.CreateGameObject("Mark", &go.transform());
    markObject.AddComponent<Engine::RectTransform>();
    auto& mark = markObject.AddComponent<Engine::Image>();
    // The mark is a child lying over the switch, so it must not be a target for the press itself.
    mark.raycastTarget = false;
    toggle->graphic = &mark;
    toggle->isOn = false;
    ex = &go.AddComponent<MasterVolumeToggleEx>();
    ex->VolumeIamge = "SpeakerOn";
    ex->MuteIamge = "SpeakerOff";
    ex->toggleImage = icon;
    world.Step(kFrame);
  }
  bool muted() { return world.Service<Engine::AudioService>().masterMuted(); }

  // Owns the objects that the pointers below refer to, so they are valid only while this screen
  // lives.
  Engine::World world;
  Engine::Image* icon = nullptr;
  Engine::Toggle* toggle = nullptr;
  MasterVolumeToggleEx* ex = nullptr;
};

TEST(MasterVolumeToggleEx, ClickMutesWithItsIconAndTheStateOutlivesTheRun) {
  // Declared outside the inner block so that it outlasts the first screen.
  Engine::PrefsStore store;
  {
    SwitchScreen screen;
    EXPECT_FALSE(screen.ex->IsOn());
    EXPECT_EQ(screen.icon->sprite, "SpeakerOn");
    // The constructor did assign a mark, so an empty reference shows that it was removed.
    EXPECT_FALSE(screen.toggle->graphic);
    ASSERT_TRUE(screen.world.Service<Engine::EventSystem>().Press(*screen.toggle));
    EXPECT_TRUE(screen.muted());
    EXPECT_EQ(screen.icon->sprite, "SpeakerOff");
    screen.ex->SetIsOn(false);
    EXPECT_FALSE(screen.muted());
    EXPECT_EQ(screen.icon->sprite, "SpeakerOn");
    // Leaves the switch muted as the first screen ends. The next one is built with isOn false, so
    // finding it muted shows that the state was restored.
    screen.ex->SetIsOn(true);
  }
  SwitchScreen next;
  EXPECT_TRUE(next.muted());
  EXPECT_TRUE(next.toggle->isOn);
  EXPECT_EQ(next.icon->sprite, "SpeakerOff");
}

}  // namespace
}  // namespace Baltrix
