#pragma once
// What the ball, its explosion and bomb-mode kill volumes do to the solid pieces they touch:
// a turret is destroyed through its obstacle component, a breakable wall is broken (a break
// effect under the stage root for 2 seconds, then the wall's object is destroyed).
#include <functional>

namespace Engine {
class Collider;
}

namespace Baltrix {

// The obstacle component of the turret's object is told to go; a turret without one is logged.
void DestroyTurret(Engine::Collider& turret);
// `beforeRemoval` runs after the effect is placed and before the wall's object is destroyed.
void BreakWall(Engine::Collider& wall, const std::function<void()>& beforeRemoval = {});

}  // namespace Baltrix
