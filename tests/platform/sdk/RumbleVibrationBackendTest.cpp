// Gamepad rumble on an SDL virtual controller: a pulse rumbles at full strength, a zero-length
// pulse or a stop ends it (a zero length would otherwise rumble without end), and a controller
// without rumble, or none at all, gives no vibrator.
#include "platform/core/Log.h"
#include "platform/sdk/RumbleVibrationBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

struct Rumbles {
  std::vector<Uint16> low;
};

int RecordRumble(void* userdata, Uint16 low, Uint16) {
  static_cast<Rumbles*>(userdata)->low.push_back(low);
  return 0;
}

class RumbleTest : public ::testing::Test {
 protected:
  RumbleTest() { Debug::SetEcho(false); }
  ~RumbleTest() override {
    for (int index : attached_) SDL_JoystickDetachVirtual(index);
    Debug::SetEcho(true);
  }
  void AttachController(bool canRumble) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    if (canRumble) {
      desc.userdata = &rumbles;
      desc.Rumble = RecordRumble;
    }
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    attached_.push_back(index);
  }
  RumbleVibrationBackend backend;
  Rumbles rumbles;

 private:
  std::vector<int> attached_;
};

TEST_F(RumbleTest, AControllerWithRumbleIsTheVibrator) {
  ASSERT_TRUE(backend.started());
  EXPECT_FALSE(backend.CanVibrate()) << "no controller";
  AttachController(false);
  EXPECT_FALSE(backend.CanVibrate()) << "a controller without rumble";
  backend.Pulse(20);
  AttachController(true);
  EXPECT_TRUE(backend.CanVibrate());
  backend.Pulse(20);
  backend.Pulse(0);
  backend.Pulse(100);
  backend.Stop();
  EXPECT_EQ(rumbles.low, (std::vector<Uint16>{0xFFFF, 0, 0xFFFF, 0}));
}

}  // namespace
}  // namespace Engine
