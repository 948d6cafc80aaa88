/*
 * Takes components through Awake, OnEnable, a queued start and OnDisable. Attach does so for one
 * new component, SetActive for a whole subtree when its effective state flips. Flags on each
 * component record the steps taken; they are set before the callback runs, so a nested call does
 * not repeat it.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Routine.h"
#include "platform/core/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
  transform_.gameObject_ = this;
  transform_.awoken_ = true;
}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  // Reads the parent's cached flag, so parents must be refreshed before children. If the result is
  // unchanged, the subtree cannot change either and the walk ends.
  const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

Component& GameObject::Attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.gameObject_ = this;
  components_.push_back(std::move(c));
  world_->Register(&ref);
  if (IsAlive() && activeInHierarchy()) {
    ref.awoken_ = true;
    ref.Awake();
    // Awake may have destroyed or disabled the component or deactivated the object, so everything
    // is tested again.
    if (ref.IsAlive() && ref.enabled_ && !ref.enableNotified_ && activeInHierarchy()) {
      ref.enableNotified_ = true;
      ref.OnEnable();
      world_->QueueStart(&ref);
    }
  }
  return ref;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  // Under an inactive parent only activeSelf_ changes, and no callbacks run.
  if (was == activeInHierarchy()) return;
  if (active)
    PropagateActivation();
  else
    PropagateDeactivation();
}

void GameObject::PropagateActivation() {
  if (!IsAlive() || !activeInHierarchy()) return;
  // Index loops: a creation step may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.IsAlive()) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    if (c.IsAlive() && c.enabled_ && !c.enableNotified_ && activeInHierarchy()) {
      c.enableNotified_ = true;
      c.OnEnable();
      // A component that is enabled again after it has started is not queued a second time.
      if (!c.started_) world_->QueueStart(&c);
    }
  }
  const auto children = transform_.children();
  for (Transform* child : children)
    if (child->gameObject().activeSelf_) child->gameObject().PropagateActivation();
}

void GameObject::PropagateDeactivation() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.enableNotified_) {
      c.enableNotified_ = false;
      c.OnDisable();
    }
    // Outside the if, so routines also stop on components that were not enabled.
    world_->routines().StopAll(c);
  }
  const auto children = transform_.children();
  for (Transform* child : children)
    if (child->gameObject().activeSelf_) child->gameObject().PropagateDeactivation();
}

Component* GameObject::GetComponentByName(std::string_view className) const {
  // The transform is a member of its own and not in components_, so the loop would miss it.
  if (className == Transform::StaticClassName) return const_cast<Transform*>(&transform_);
  for (const auto& c : components_)
    if (c->IsAlive() && c->ClassName() == className) return c.get();
  return nullptr;
}

}  // namespace Engine
