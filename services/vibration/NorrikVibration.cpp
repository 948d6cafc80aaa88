/*
 * Hands static vibration calls to the vibrator of the world that is current at that moment. Calls
 * that need the device look it up through CurrentVibrator and do nothing, or answer false, without
 * a world.
 */
#include "services/vibration/NorrikVibration.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/Vibrator.h"

namespace NorrikLab {

namespace {
// Returns a pointer so that null can mean "no world". Callers fetch it anew each time, because the
// current world may change.
Engine::Vibrator* CurrentVibrator() {
  Engine::World* world = Engine::World::Current();
  return world ? &world->Service<Engine::Vibrator>() : nullptr;
}
}  // namespace

void NorrikVibration::Vibrate() { Engine::Debug::LogWarning("NorrikVibration.Vibrate() needs a length; nothing vibrates"); }

void NorrikVibration::Vibrate(long milliseconds) {
  if (Engine::Vibrator* v = CurrentVibrator()) v->Vibrate(milliseconds);
}

void NorrikVibration::Vibrate(const std::vector<long>& pattern, std::int32_t repeat) {
  // The width of long differs between platforms, so the entries are copied one by one into 64-bit
  // values; order and count stay the same.
  if (Engine::Vibrator* v = CurrentVibrator()) v->Vibrate(std::vector<std::int64_t>(pattern.begin(), pattern.end()), repeat);
}

void NorrikVibration::Cancel() {
  if (Engine::Vibrator* v = CurrentVibrator()) v->Cancel();
}

bool NorrikVibration::HasVibrator() {
  Engine::Vibrator* v = CurrentVibrator();
  return v && v->HasVibrator();
}

}  // namespace NorrikLab
