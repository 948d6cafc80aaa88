#pragma once
// A hit flash: a collision with the object writes the contact point (in the object's own space)
// to the material's "_HitPosition" and starts "_HitTime" at 500, which then falls by 1000 a
// second to 0. Without a material of its own it flashes the first material of its renderer.
#include <memory>

#include "foundation/singleton/BaseBehaviour.h"

namespace Engine {
class Material;
}

namespace Baltrix {

class ObjectHitEventer : public BaseBehaviour {
  BALTRIX_COMPONENT_NS(Baltrix, ObjectHitEventer)

 public:
  static constexpr float FlashStart = 500;
  static constexpr float FadePerSecond = 1000;

  std::shared_ptr<Engine::Material> RenderMaterial;
  float hitTime = 0;

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const Engine::Collision& collision) override;
  void Fields(Engine::FieldVisitor& v) override;
};

}  // namespace Baltrix
