/*
 * Forwards each call to the TimeState of World::Current(), so a world must exist first.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace Engine::Time {

float deltaTime() { return World::Current()->time.deltaTime; }
float unscaledDeltaTime() { return World::Current()->time.unscaledDeltaTime; }
float timeScale() { return World::Current()->time.timeScale; }
// A negative scale is stored as 0: -1 stops game time rather than reversing it.
void SetTimeScale(float scale) { World::Current()->time.timeScale = scale < 0 ? 0 : scale; }
double time() { return World::Current()->time.time; }
double unscaledTime() { return World::Current()->time.unscaledTime; }
int frameCount() { return World::Current()->time.frameCount; }

}  // namespace Engine::Time
