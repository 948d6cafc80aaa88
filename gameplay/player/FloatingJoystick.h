#pragma once
// The aiming control on the input area: a press shows the joystick where the finger is and slows
// the game to 0.2, dragging aims (the ball's aiming line follows every frame), letting go
// launches the ball along (h, 0, v) and restores GameManager::GameTimeScale. While no stage is in
// play drags and releases are ignored. The line stops at the first piece on CollisionAbleLayer and
// its reflected part at the next one.
#include "platform/core/Math.h"
#include "platform/input/Joystick.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <vector>

namespace Baltrix {

class FloatingJoystick : public Engine::Joystick {
  BALTRIX_COMPONENT_NS(Baltrix, FloatingJoystick)

 public:
  static constexpr float AimingTimeScale = 0.2f;

  std::int32_t CollisionAbleLayer = 0;
  Engine::Vector3 DirectionVector{0, 0, 0};
  std::vector<Engine::Vector3> LineRenderPoints;
  Engine::RaycastHit RaycastData;
  std::int32_t HitIndex = 0;
  float LineDistance = 20;
  std::int32_t LineNodeCount = 10;

  // The aiming line's points for input (h, v) from the ball at `b`, into LineRenderPoints.
  void ComputeLinePoints(Engine::Vector3 b, float h, float v);
  // What a finger down and a release do to the game, for any source of aim (a replay too): slow
  // motion while aiming; the release launches (or re-aims) along `direction` unless it is zero.
  void BeginAim();
  void Release(Engine::Vector3 direction);

  void Start() override;
  void Update() override;
  void OnPointerDown(const Engine::PointerEvent& e) override;
  void OnDrag(const Engine::PointerEvent& e) override;
  void OnPointerUp(const Engine::PointerEvent& e) override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  // The share of the reflected part, `length` long from q along r, before the next piece it meets.
  float ReflectionReach(Engine::Vector3 q, Engine::Vector3 r, float length);
  // A replay plays its own inputs: a finger on the board changes nothing.
  bool Replaying();
};

}  // namespace Baltrix
