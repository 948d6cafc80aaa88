/*
 * Drives the interface with simulated pointers and scene text, and checks which button or toggle
 * answers. Pointer events are queued on the input service and take effect in the next step, where
 * the event system picks a target and the remaining pointers go to the joystick. Press takes the
 * direct way to a button or toggle, but refuses with a reason where a tap would do nothing. The
 * fixture's buttons record their names in one list, so a test reads there who was clicked and in
 * what order. The scene file tests bind handlers by name instead, and watch a probe component.
 */
#include "UiWorld.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/input/Joystick.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace UiTest;

namespace {

// Stands for a screen manager whose handlers buttons call by name.
class ScreenProbe : public Component {
  BALTRIX_COMPONENT(ScreenProbe)
 public:
  std::vector<std::string> calls;
  void OnClickNextThema(bool next) { calls.push_back(next ? "next" : "previous"); }
  void OnClickStart() { calls.push_back("start"); }
  // The names given here are what a scene file writes after the class name and the dot. The
  // refusal test below also expects both of them in its error message.
  void Methods(MethodVisitor& v) override {
    Method(v, "OnClickNextThema", &ScreenProbe::OnClickNextThema);
    Method(v, "OnClickStart", &ScreenProbe::OnClickStart);
  }
};
BALTRIX_REGISTER_COMPONENT(ScreenProbe)

// Known, with a method, but in no scene: a call to it can only fail when it is made.
class AbsentProbe : public Component {
  BALTRIX_COMPONENT(AbsentProbe)
 public:
  void Ping() {}
  void Methods(MethodVisitor& v) override { Method(v, "Ping", &AbsentProbe::Ping); }
};
BALTRIX_REGISTER_COMPONENT(AbsentProbe)

class Clicks : public ::testing::Test {
 protected:
  // A button with an image, counting its clicks.
  Button& MakeButton(const char* name, Vector2 position, GameObject* parent = nullptr) {
    // The layout reads anchor minimum, anchor maximum, pivot, position, size: a 200 by 100 button
    // whose position counts from the centre of its parent.
    Image& image = ui.Add<Image>(name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {200, 100}}, parent);
    Button& b = image.gameObject().AddComponent<Button>();
    // The handler keeps the pointer, not a copy of the text, so the name must live as long as the
    // button can be clicked. The string literals passed by these tests do.
    b.onClick += [this, name] { clicked.push_back(name); };
    return b;
  }
  static Vector2 Centre(const Component& c) { return c.gameObject().GetComponent<RectTransform>()->ScreenCenter(); }
  EventSystem& events() { return ui.world.Service<EventSystem>(); }

  UiWorld ui;
  std::vector<std::string> clicked;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(Clicks, ThePointerGoesToTheTopmostTargetByCanvasOrderThenHierarchy) {
  Button& under = MakeButton("Under", {0, 0});
  Button& over = MakeButton("Over", {50, 0});  // later sibling: drawn above where they overlap
  // Under covers x from -100 to 100 and Over from -50 to 150. The tap at -80 therefore touches
  // Under alone, while the one at 60 lies in both and must go to Over.
  ui.Tap(Centre(under) + Vector2(-80, 0));
  ui.Tap(Centre(under) + Vector2(60, 0));
  EXPECT_EQ(clicked, (Names{"Under", "Over"}));

  // A canvas of a higher sorting order is above, even if made later or earlier.
  GameObject& popup = ui.world.CreateGameObject("Popup");
  popup.AddComponent<Canvas>().sortingOrder = 10;
  MakeButton("OnPopup", {0, 0}, &popup);
  // Over's centre, at x 50, also lies inside OnPopup, which covers -100 to 100, so the sorting
  // order has to decide.
  ui.Tap(Centre(over));
  EXPECT_EQ(clicked.back(), "OnPopup");

  // A label on top of a button hands the press down to the button it belongs to.
  Image& label = ui.Add<Image>("Label", {}, &over.gameObject());
  (void)label;
  // The popup has to go first: its button lies over this point and would take the tap again.
  popup.SetActive(false);
  ui.Tap(Centre(over));
  EXPECT_EQ(clicked.back(), "Over");
}

TEST_F(Clicks, AClickIsAPressAndAReleaseOnTheSameButton) {
  Button& a = MakeButton("A", {0, 300});
  Button& b = MakeButton("B", {0, -300});
  ui.input.PointerDown(0, Centre(a));
  ui.input.PointerMove(0, Centre(b));
  ui.Step();
  EXPECT_EQ(a.currentState(), SelectionState::Normal) << "slid off: no longer pressed";
  ui.input.PointerMove(0, Centre(a));
  ui.Step();
  EXPECT_EQ(a.currentState(), SelectionState::Pressed);
  // The last step left the pointer on A with A pressed, so it is the position of the release
  // itself, over B, that rules out a click.
  ui.input.PointerUp(0, Centre(b));
  ui.Step();
  EXPECT_TRUE(clicked.empty()) << "released on another button";

  // All four events fall into one step. They must still be handled in order: leaving A and coming
  // back before the release counts as one click on A and none on B.
  ui.input.PointerDown(0, Centre(a));
  ui.input.PointerMove(0, Centre(b));
  ui.input.PointerMove(0, Centre(a));
  ui.input.PointerUp(0, Centre(a));
  ui.Step();
  EXPECT_EQ(clicked, (Names{"A"}));
}

TEST_F(Clicks, PressRefusesHiddenDisabledAndCoveredButtonsWithTheReason) {
  // Anchors from 0 to 1 with a zero size make the panel fill its parent. The blocker below is
  // stretched the same way and is added later, so it lies above the whole panel and the button in
  // it.
  GameObject& panel = ui.Add("Title_Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}).gameObject();
  Button& start = MakeButton("Title_GameStartBtn", {0, 0}, &panel);
  Image& blocker = ui.Add<Image>("Blcok_Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  blocker.color = {0, 0, 0, 0};  // invisible, still in the way

  PressResult r = events().Press(start);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.reason, "Title_GameStartBtn is covered by Blcok_Panel");
  ui.Tap(Centre(start));
  EXPECT_TRUE(clicked.empty()) << "a player's tap is blocked too";

  // The blocker is removed before the panel is hidden, so that being covered can no longer be the
  // reason. The button itself stays active, which is why the message has to name the parent.
  blocker.gameObject().SetActive(false);
  panel.SetActive(false);
  r = events().Press(start);
  EXPECT_EQ(r.reason, "Title_GameStartBtn is hidden: its parent Title_Panel is hidden");
  panel.SetActive(true);

  start.interactable = false;
  ui.Step();
  EXPECT_EQ(events().Press(start).reason, "Title_GameStartBtn is not interactable");
  ui.Tap(Centre(start));
  EXPECT_TRUE(clicked.empty()) << "a disabled button takes the tap and does nothing";
  EXPECT_EQ(start.targetGraphic->tint, start.colors.disabledColor);

  // No step comes between this and the press, so Press has to go by the flag as it stands now. The
  // earlier refusals must also have left no click behind, as the list holds just this one.
  start.interactable = true;
  r = events().Press(start);
  EXPECT_TRUE(r) << r.reason;
  EXPECT_EQ(clicked, (Names{"Title_GameStartBtn"}));
}

TEST_F(Clicks, TheJoystickGetsOnlyThePointersNoInterfaceTargetTook) {
  Button& pause = MakeButton("PauseBtn", {0, 800});
  Image& hud = ui.Add<Image>("Hud", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  hud.raycastTarget = false;  // a backdrop that lets the play area through
  // Added after the canvas: the interface still comes first.
  Joystick& stick = ui.world.CreateGameObject("Joystick").AddComponent<Joystick>();
  stick.backgroundPosition = {540, 400};

  ui.input.PointerDown(0, Centre(pause));
  // The button is 100 high, so 100 below its centre is outside it. The pointer still belongs to
  // the target that took its press, and the joystick must not pick it up on the way.
  ui.input.PointerMove(0, Centre(pause) + Vector2(0, -100));
  ui.Step();
  EXPECT_EQ(stick.Direction(), Vector2(0, 0)) << "the pause button took that pointer";
  // This release is off the button too, which is why the list of clicks is still empty at the end.
  ui.input.PointerUp(0, Centre(pause) + Vector2(0, -100));

  // The stretched Hud lies over this point as well, and would keep the pointer from the joystick
  // if it were a raycast target. The press lands on the background position and the move has no
  // vertical part, so the direction is exactly (1, 0).
  ui.input.PointerDown(1, {540, 400});
  ui.input.PointerMove(1, {540 + 128, 400});
  ui.Step();
  EXPECT_EQ(stick.Direction(), Vector2(1, 0)) << "the play area's pointer reaches the joystick";
  ui.input.PointerUp(1, {540 + 128, 400});
  ui.Step();
  EXPECT_TRUE(clicked.empty());
}

TEST_F(Clicks, PressAnimatesOnRealTimeEvenWhenTheGameIsPaused) {
  Button& b = MakeButton("B", {0, 0});
  auto* rect = b.gameObject().GetComponent<RectTransform>();
  // At a time scale of 0 game time stands still, so the ten steps can reach the full pressed look,
  // and later the normal one, only on unscaled time.
  ui.world.time.timeScale = 0;
  ui.input.PointerDown(0, Centre(b));
  ui.Step(10);
  EXPECT_FLOAT_EQ(rect->displayScale.x, b.pressScale);
  EXPECT_EQ(b.targetGraphic->tint, b.colors.pressedColor);
  ui.input.PointerUp(0, Centre(b));
  ui.Step(10);
  EXPECT_FLOAT_EQ(rect->displayScale.x, 1);
  EXPECT_EQ(b.targetGraphic->tint, b.colors.normalColor);
  EXPECT_EQ(clicked, (Names{"B"}));
}

TEST(ScreenFile, ButtonsAndTogglesBindHandlersByNameWithTheirArguments) {
  World world;
  world.Service<InputService>().screenSize = {1080, 1920};
  // The second and third calls of NextBtn name no target, so their component is looked up by class
  // in the scene: ScreenProbe is found there, AbsentProbe is not. The toggle's call gives no
  // argument and gets the toggle's state instead.
  LoadSceneText(world, R"({"version": 1, "objects": [
    {"name": "UIManager", "components": [{"type": "ScreenProbe"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "NextBtn", "components": [
        {"type": "RectTransform", "sizeDelta": [200, 100]},
        {"type": "Image", "sprite": "Arrow", "color": "#FFCC00"},
        {"type": "Button", "onClick": {"calls": [
          {"target": "/UIManager", "method": "ScreenProbe.OnClickNextThema", "argument": "true"},
          {"method": "ScreenProbe.OnClickStart"},
          {"method": "AbsentProbe.Ping"}]}}]},
      {"name": "Switch", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [200, 100]},
        {"type": "Image"},
        {"type": "Toggle", "isOn": true, "onValueChanged": {"calls": [
          {"target": "/UIManager", "method": "ScreenProbe.OnClickNextThema"}]}}]}]}]})",
                "screen.json");
  world.Step(kFrame);
  auto& probe = *world.Find("UIManager")->GetComponent<ScreenProbe>();
  EventSystem& events = world.Service<EventSystem>();

  // Capturing starts after the load, so the error found below comes from the press and not from
  // reading the file.
  LogCapture log;
  // The press counts as done although its third call finds no component: that call logs an error,
  // and the other two still reach the probe.
  ASSERT_TRUE(events.Press(*world.Find("NextBtn")->GetComponent<Button>()));
  EXPECT_TRUE(log.Contains("UI call \"AbsentProbe.Ping\": no AbsentProbe in the scene", LogLevel::Error));
  ASSERT_TRUE(events.Press(*world.Find("Switch")->GetComponent<Toggle>()));
  EXPECT_FALSE(world.Find("Switch")->GetComponent<Toggle>()->isOn);
  // The toggle starts on, so the press turns it off and passes false, which the probe records as
  // "previous". An extra "next" here would mean that loading isOn as true had already called the
  // handler.
  EXPECT_EQ(probe.calls, (Names{"next", "start", "previous"})) << "the toggle passes its new state";
}

// A call that names nothing is refused with the file when it is read, not found out at a press.
TEST(ScreenFile, ACallThatNamesNoMethodRefusesTheFile) {
  struct Case {
    const char* call;
    const char* message;
  } cases[] = {
      {R"({"method": "ScreenProbe.NoSuchHandler"})",
       "/method: ScreenProbe has no method 'NoSuchHandler' (it has: OnClickNextThema, OnClickStart)"},
      {R"({"method": "Nope.OnClickStart"})", "/method: no component class 'Nope'"},
      {R"({"method": "OnClickStart"})", "/method: 'OnClickStart' must name Class.Method"},
      {R"({"target": "/Canvas", "method": "ScreenProbe.OnClickStart"})", "/method: 'Canvas' has no ScreenProbe"},
      {R"({"target": "/UIManager", "method": "ScreenProbe.OnClickStart", "argument": "1"})",
       "/argument: ScreenProbe.OnClickStart takes no argument, got '1'"},
      {R"({"method": "ScreenProbe.OnClickNextThema", "argument": "ture"})",
       "/argument: ScreenProbe.OnClickNextThema expected true or false, got 'ture'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    World world;
    // The call under test is spliced in as the only entry of the button's list, so whatever
    // refuses the file comes from that call.
    const std::string text = std::string(R"({"version": 1, "objects": [
      {"name": "UIManager", "components": [{"type": "ScreenProbe"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Btn", "components": [{"type": "Button", "onClick": {"calls": [)") + c.call + "]}}]}]}]}";
    try {
      LoadSceneText(world, text, "screen.json");
      ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
      EXPECT_EQ(e.file(), "screen.json");
      // Canvas is object 1, Btn its child 0 and Button that child's component 0, so the path
      // starts the same in each case. The end of it, /method or /argument, differs and is
      // therefore kept with the message.
      EXPECT_EQ(e.path() + ": " + e.message(), std::string("/objects/1/children/0/components/0/onClick/calls/0") + c.message);
    }
    EXPECT_EQ(world.Find("Btn"), nullptr) << "nothing of the file is left";
  }
}

TEST_F(Clicks, TheButtonsLookFollowsHoverPressAndInteractable) {
  Button& b = MakeButton("B", {0, 0});
  const Vector2 away{10, 10};
  const struct {
    const char* name;
    bool interactable;
    bool hover;
    bool down;
    SelectionState state;
  } cases[] = {
      {"at rest", true, false, false, SelectionState::Normal},
      {"mouse over it", true, true, false, SelectionState::Highlighted},
      {"held down", true, true, true, SelectionState::Pressed},
      {"not interactable, even held", false, true, true, SelectionState::Disabled},
  };
  // The table is indexed by the number of the SelectionState, so its order must follow the enum:
  // normal, highlighted, pressed, disabled. A state added in the middle of the enum needs its
  // colour added at the same place here.
  const Color ColorBlock::*tints[] = {&ColorBlock::normalColor, &ColorBlock::highlightedColor, &ColorBlock::pressedColor,
                                      &ColorBlock::disabledColor};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    b.interactable = c.interactable;
    events().PointerHover(c.hover ? Centre(b) : away);
    if (c.down) ui.input.PointerDown(0, Centre(b));
    ui.Step();
    EXPECT_EQ(b.currentState(), c.state);
    EXPECT_EQ(b.targetGraphic->tint, b.colors.*tints[static_cast<int>(c.state)]);
    // Letting go away from the button avoids a click, and the step after it handles the release,
    // so the next case does not start with the pointer still held.
    if (c.down) ui.input.PointerUp(0, away);
    ui.Step();
  }
  EXPECT_TRUE(clicked.empty()) << "every press was let go elsewhere";
}
