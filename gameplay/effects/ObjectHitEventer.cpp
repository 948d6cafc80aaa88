/*
 * Collisions and triggers both end in Flash(), which writes the hit point to the material and
 * restarts the flash value. Update() then lowers that value each frame and writes it again until
 * it reaches 0. Without a material, neither touches anything outside the component.
 */
#include "gameplay/effects/ObjectHitEventer.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/WorldShape.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(ObjectHitEventer)

void ObjectHitEventer::Awake() {
  if (RenderMaterial) return;
  if (auto* renderer = gameObject().GetComponent<Engine::Renderer>()) {
    renderer->material();  // makes the renderer's first material its own copy: no other object flashes
    RenderMaterial = renderer->materials.front();
  }
}

void ObjectHitEventer::OnCollisionEnter(const Engine::Collision& collision) { Flash(collision.contacts); }

void ObjectHitEventer::OnTriggerEnter(Engine::Collider& other) {
  if (const auto* own = gameObject().GetComponent<Engine::Collider>())
    Flash(Engine::ContactPoints(own->worldShape(), other.worldShape()));
}

void ObjectHitEventer::Flash(const std::vector<Engine::Vector3>& contacts) {
  if (!RenderMaterial) return;
  // Each contact overwrites the one before, so the last in the list is the one shown; an empty
  // list starts no flash.
  for (const Engine::Vector3& contact : contacts) {
    // In local space the point stays on the same spot of the object while it moves or turns.
    const Engine::Vector3 local = transform().InverseTransformPoint(contact);
    RenderMaterial->SetVector("_HitPosition", {local.x, local.y, local.z, 0});
    hitTime = FlashStart;
    RenderMaterial->SetFloat("_HitTime", hitTime);
  }
}

void ObjectHitEventer::Update() {
  if (!(hitTime > 0)) return;
  // From 500 the flash lasts 0.5 s, losing 20 in a frame of 0.02 s. The clamp makes the last value
  // written exactly 0, never a negative one.
  hitTime = std::max(0.0f, hitTime - FadePerSecond * world().time.deltaTime);
  if (RenderMaterial) RenderMaterial->SetFloat("_HitTime", hitTime);
}

void ObjectHitEventer::Fields(Engine::FieldVisitor& v) {
  Engine::Field(v, "RenderMaterial", RenderMaterial);
  Engine::Field(v, "hitTime", hitTime);
}

}  // namespace Baltrix
