// The vibration calls reach the current world's vibrator unchanged; without a world, nothing.
#include "platform/core/World.h"
#include "platform/sdk/HeadlessVibrationBackend.h"
#include "platform/sdk/Vibrator.h"
#include "services/vibration/NorrikVibration.h"

#include <gtest/gtest.h>

namespace NorrikLab {
namespace {

using Engine::VibrationCall;

// The inner block bounds the world's lifetime: the first half runs with a current world, and the
// second relies on its destruction having cleared it.
TEST(NorrikVibrationTest, CallsGoToTheCurrentWorldsVibrator) {
  {
    Engine::World world;
    world.MakeCurrent();
    // A reference into the world's own backend, so calls made below show up in it; it dangles once
    // the block ends.
    auto& calls = world.Service<Engine::Vibrator>().headless()->calls;
    NorrikVibration::Vibrate(0L);
    // The pattern reads as wait 0, then buzz 40, and is recorded as a single pulse of 40.
    NorrikVibration::Vibrate({0L, 40L}, -1);
    NorrikVibration::Cancel();
    EXPECT_EQ(calls, (std::vector<VibrationCall>{
                         {VibrationCall::Kind::Pulse, 0}, {VibrationCall::Kind::Pulse, 40}, {VibrationCall::Kind::Stop, 0}}));
    EXPECT_FALSE(NorrikVibration::HasVibrator());
    EXPECT_FALSE(NorrikVibration::IsAndroid());
  }
  ASSERT_EQ(Engine::World::Current(), nullptr);
  NorrikVibration::Vibrate(20L);
  EXPECT_FALSE(NorrikVibration::HasVibrator());
}

}  // namespace
}  // namespace NorrikLab
