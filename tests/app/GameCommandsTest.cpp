/*
 * These tests drive a headless session's console with text lines and compare the JSON replies with
 * what the scene's components then hold. One test component lists fields and operations for the
 * call, get and set commands to find by class and member name. Another notes pointer events before
 * handing them to the real joystick, so a simulated aim can be checked frame by frame. Each test
 * adds its component to the session's world first, then runs commands, which act on that live
 * object.
 */
#include "app/shell/Session.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/input/Joystick.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Baltrix::App;
using nlohmann::json;

namespace {
// A game class as the console sees one: fields and operations in its lists.
class Launcher : public Engine::Component {
  BALTRIX_COMPONENT(Launcher)
 public:
  std::int32_t Shots = 0;
  Engine::Vector3 Direction{0, 0, 1};
  bool launched = false;

  void Fields(Engine::FieldVisitor& v) override {
    BALTRIX_FIELD(v, Shots);
    BALTRIX_FIELD(v, Direction);
  }
  void Methods(Engine::MethodVisitor& v) override {
    Engine::Method(v, "AddShots", &Launcher::AddShots);
    Engine::Method(v, "OnStartMove", &Launcher::OnStartMove);
    Engine::Method(v, "Launch", &Launcher::Launch);
  }
  // Returns the new total, not the amount added, so a second call shows whether the first one's
  // change was kept.
  std::int32_t AddShots(std::int32_t n) { return Shots += n; }
  Engine::Vector3 OnStartMove(Engine::Vector3 d) { return Direction = d; }
  void Launch() { launched = true; }
};

// A joystick that notes each pointer step with the frame it came in.
class RecordingJoystick : public Engine::Joystick {
 public:
  struct Step {
    Engine::PointerPhase phase;
    long frame;
    Engine::Vector2 position;
  };
  std::vector<Step> steps;
  void OnPointerDown(const Engine::PointerEvent& e) override {
    Note(e);
    Joystick::OnPointerDown(e);
  }
  void OnDrag(const Engine::PointerEvent& e) override {
    if (e.phase == Engine::PointerPhase::Drag) Note(e);  // the base's press also goes through here
    Joystick::OnDrag(e);
  }
  void OnPointerUp(const Engine::PointerEvent& e) override {
    Note(e);
    Joystick::OnPointerUp(e);
  }

 private:
  void Note(const Engine::PointerEvent& e) { steps.push_back({e.phase, world().time.frameCount, e.position}); }
};

struct GameCommands : ::testing::Test {
  TempDir tmp;
  QuitSignals signals;
  // Built from a lambda that reads `tmp` and takes `signals`, so both must stay declared above it:
  // members are initialised in declaration order.
  Session session{[this] {
                    Options o;
                    o.mode = Mode::Headless;
                    o.dataDir = (tmp.path() / "data").string();
                    o.assetsDir = tmp.path().string();
                    return o;
                  }(),
                  signals};
  // `value()` throws when a line gives no reply, so pass only lines that are commands.
  json Run(std::string_view line) { return json::parse(session.console().Execute(line).value()); }
};
}  // namespace

TEST_F(GameCommands, CallRunsAListedOperationAndPrintsWhatItReturns) {
  auto& launcher = session.world().CreateGameObject("Ball").AddComponent<Launcher>();
  struct Case {
    const char* line;
    const char* reply;
  };
  // The lines share one launcher and run in order: 3 gives 3, then 4 more gives 7. A vector may
  // come as a JSON array or as three bare numbers, and the later get sees the direction the last
  // call left.
  const Case cases[] = {
      {"call Launcher.AddShots 3", R"({"ok":true,"result":3})"},
      {"call Launcher.AddShots  4 ", R"({"ok":true,"result":7})"},
      {"call Launcher.OnStartMove [1, 0, 0]", R"({"ok":true,"result":[1,0,0]})"},
      {"call Launcher.OnStartMove 0 0 -1", R"({"ok":true,"result":[0,0,-1]})"},
      {"call Launcher.Launch", R"({"ok":true,"result":null})"},
      {"get Launcher.Direction", R"({"ok":true,"value":[0,0,-1]})"},
      {"set Launcher.Shots 12", R"({"ok":true,"value":12})"},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.line), json::parse(c.reply)) << c.line;
  EXPECT_TRUE(launcher.launched);
  EXPECT_EQ(launcher.Shots, 12);
  EXPECT_FALSE(session.console().anyFailed());

  // A missing argument, one of the wrong type, one too many and an unlisted name are each refused
  // with a reason, leaving the count at 12.
  for (const char* line : {"call Launcher.AddShots", "call Launcher.AddShots many", "call Launcher.Launch now",
                           "call Launcher.Fly"}) {
    const json reply = Run(line);
    EXPECT_EQ(reply["ok"], false) << line;
    EXPECT_FALSE(reply["error"].get<std::string>().empty()) << line;
  }
  EXPECT_EQ(launcher.Shots, 12);
}

TEST_F(GameCommands, AimPressesAtTheCentreDragsByTheRadiusAndReleasesOneFrameEach) {
  auto& stick = session.world().CreateGameObject("Input").AddComponent<RecordingJoystick>();
  stick.backgroundPosition = {300, 500};
  stick.backgroundSize = {200, 100};
  // Half the background size times the scale: 200 / 2 * 2 = 200 across and 100 / 2 * 2 = 100 up.
  stick.canvasScale = 2;  // a radius of (200, 100) pixels
  session.runner().StepFrames(2);

  // The drag ends at the centre plus input times radius: 300 + 0.5 * 200 = 400 and 500 - 0.25 *
  // 100 = 475. Two frames have already run, so the three steps fall in frames 3, 4 and 5.
  const json reply = Run("aim 0.5 -0.25");
  EXPECT_EQ(reply, json::parse(R"({"ok":true,"from":[300,500],"to":[400,475],"input":[0.5,-0.25],
                                   "frames":3,"frame":5})"));
  ASSERT_EQ(stick.steps.size(), 3u);
  const Engine::PointerPhase phases[] = {Engine::PointerPhase::Down, Engine::PointerPhase::Drag,
                                         Engine::PointerPhase::Up};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(stick.steps[i].phase, phases[i]) << i;
    EXPECT_EQ(stick.steps[i].frame, 3 + static_cast<long>(i)) << i;
  }
  EXPECT_EQ(stick.steps[0].position, Engine::Vector2(300, 500));
  EXPECT_EQ(stick.steps[1].position, Engine::Vector2(400, 475));
  EXPECT_EQ(stick.Direction(), Engine::Vector2(0, 0));  // let go

  stick.SetEnabled(false);
  EXPECT_EQ(Run("aim 1 0"), json::parse(R"({"ok":false,"error":"no active Joystick in the scene"})"));
}
