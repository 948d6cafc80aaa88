// Vibration follows the player's switch: a wall contact asks for two 20 ms pulses when it is
// on, none when it is off; the console reaches OnVibrate with a 64-bit length.
#include "GameScene.h"

#include "platform/core/Methods.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sdk/HeadlessVibrationBackend.h"
#include "platform/sdk/Vibrator.h"

namespace Baltrix::testing {
namespace {

using Engine::VibrationCall;

class Vibration : public GameScene {
 protected:
  Vibration() { Start(); }
  std::vector<VibrationCall>& calls() { return world().Service<Engine::Vibrator>().headless()->calls; }
};

TEST_F(Vibration, AWallContactPulsesTwiceOnlyWhenSwitchedOn) {
  game().OnGameStartSetting();
  Engine::GameObject& wall = world().CreateGameObject("Wall");
  wall.layer = PlayerController::WallLayer;
  auto& box = wall.AddComponent<Engine::BoxCollider>();
  ball().MoveSwitch = true;  // only a running ball bounces off a wall
  const VibrationCall pulse20{VibrationCall::Kind::Pulse, 20};
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    calls().clear();
    game().VibrateSwitch = on;
    ball().OnTriggerEnter(box);
    const std::vector<VibrationCall> expected = on ? std::vector<VibrationCall>{pulse20, pulse20} : std::vector<VibrationCall>{};
    EXPECT_EQ(calls(), expected);
    ball().OnTriggerExit(box);
  }
}

TEST_F(Vibration, TheConsoleCallsOnVibrateWithALongLength) {
  Engine::CallMethod(game(), "OnVibrate", "5000000000");
  Engine::CallMethod(game(), "OnVibrate", "0");
  EXPECT_EQ(calls(), (std::vector<VibrationCall>{{VibrationCall::Kind::Pulse, 5000000000}, {VibrationCall::Kind::Pulse, 0}}));
  for (const char* bad : {"20.5", "", "9223372036854775808", "x"})
    EXPECT_THROW(Engine::CallMethod(game(), "OnVibrate", bad), Engine::MethodError) << bad;
}

}  // namespace
}  // namespace Baltrix::testing
