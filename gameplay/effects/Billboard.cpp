#include "gameplay/effects/Billboard.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(Billboard)

void Billboard::Update() {
  // A scan of every component for the main camera is too dear to make per billboard per frame.
  if (!camera_ || !camera_->isActiveAndEnabled() || !camera_->gameObject().CompareTag("MainCamera"))
    camera_ = Engine::Camera::main(world());
  if (!camera_) return;
  const Engine::Quaternion turn = camera_->transform().rotation();
  Engine::Transform& self = transform();
  self.LookAt(self.position() + turn * Engine::Vec3::forward, turn * Engine::Vec3::up);
}

}  // namespace Baltrix
