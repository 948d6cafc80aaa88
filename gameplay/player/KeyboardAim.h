#pragma once
// Aiming with the keyboard or a gamepad's D-pad, as a drag does: the first turn (or a press of
// the launch key) takes up the aim, slows the game to the aiming speed and shows the aiming
// line; the turn keys turn the heading (faster once held), the launch key launches along it and
// restores the game's speed. A finger or the mouse on the joystick goes first. The heading is
// kept between launches and starts straight ahead (+z) in each new stage.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Engine {
class Transform;
}

namespace Baltrix {

class KeyboardAim : public Engine::Component {
  BALTRIX_COMPONENT_NS(Baltrix, KeyboardAim)

 public:
  float SlowTurnSpeed = 60;   // degrees a second of real time
  float FastTurnSpeed = 180;  // once held for FastAfter seconds
  float FastAfter = 0.4f;
  float Heading = 0;          // degrees from +z towards +x
  bool Aiming = false;

  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void Stop(bool restoreSpeed);
  void DrawLine();
  const Engine::Transform* stage_ = nullptr;  // the stage root the heading belongs to
};

}  // namespace Baltrix
