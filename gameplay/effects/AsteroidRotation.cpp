/*
 * Each update turns the object by an angle proportional to the frame's time, so the speed does not
 * depend on the frame rate.
 */
#include "gameplay/effects/AsteroidRotation.h"

#include <numbers>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(AsteroidRotation)

void AsteroidRotation::Update() {
  time = world().time.deltaTime;
  // 0.01 pi radians a second, turned into degrees.
  const float degrees = time * 0.01f * std::numbers::pi_v<float> * (180.0f / std::numbers::pi_v<float>);
  // A frame of 0.02 s gives 0.036 degrees.
  transform().Rotate({0, degrees, 0}, Engine::Space::Self);
}

void AsteroidRotation::Fields(Engine::FieldVisitor& v) { BALTRIX_FIELD(v, time); }

}  // namespace Baltrix
