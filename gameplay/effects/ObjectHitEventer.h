#pragma once
// A hit flash: a collision with the object writes the contact point (in the object's own space)
// to the material's "_HitPosition" and starts "_HitTime" at 500, which then falls by 1000 a
// second to 0. Without a material of its own it flashes the first material of its renderer.
// What hits the game's pieces (the ball, bullets) is a trigger, so a trigger touching the
// object's own collider is a hit too, at the point where the two shapes meet.
#include <memory>
#include <vector>

#include "foundation/singleton/BaseBehaviour.h"
#include "platform/core/Math.h"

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
  void OnTriggerEnter(Engine::Collider& other) override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void Flash(const std::vector<Engine::Vector3>& contacts);
};

}  // namespace Baltrix
