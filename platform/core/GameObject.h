#pragma once
// A scene object: name, tag, layer, active flag, a transform and its components. Objects are
// owned by their World and die with their parent; hold them through Ref<GameObject>.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class World;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  // Set by the singletons that must outlive a scene change.
  bool dontDestroyOnLoad = false;

  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  // Kept up to date as objects are activated and reparented: it is asked every frame of every
  // component.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Deactivating disables every enabled component of the subtree and stops its routines;
  // activating enables them again (routines are not restarted).
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  // The creation step of the new component runs before this returns (or, on an inactive
  // object, when the object is first activated).
  template <class T>
  T& AddComponent() {
    auto c = std::make_unique<T>();
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

  template <class T>
  T* GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
      return const_cast<Transform*>(&transform_);
    } else {
      for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
      return nullptr;
    }
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
    return out;
  }
  // Depth first through the subtree, this object first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
  Component* GetComponentByName(std::string_view className) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroyed() const { return !IsAlive(); }

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);

  Component& Attach(std::unique_ptr<Component> c);
  // Runs pending creation and enable steps after the object became active in the hierarchy.
  void PropagateActivation();
  void PropagateDeactivation();
  // Recomputes activeInHierarchy from the parent's, and the subtree's when it changed.
  void RefreshActiveInHierarchy();

  World* world_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  std::size_t slot_ = 0;  // index in the world's object list
};

}  // namespace Engine
