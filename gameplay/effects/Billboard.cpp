#include "gameplay/effects/Billboard.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(Billboard)

void Billboard::Update() {
  const Engine::Camera* camera = Engine::Camera::main(world());
  if (!camera) return;
  const Engine::Quaternion turn = camera->transform().rotation();
  Engine::Transform& self = transform();
  self.LookAt(self.position() + turn * Engine::Vec3::forward, turn * Engine::Vec3::up);
}

}  // namespace Baltrix
