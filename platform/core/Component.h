#pragma once
// Behaviour attached to a scene object. The world calls, in this order: Awake (when added, or
// when the object is first activated), OnEnable, Start (once, just before the first Update),
// Update every frame while enabled on an active object, OnDisable, OnDestroy. Physics reports and
// application events arrive through the other hooks. A component is owned by its object.
#include "platform/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class GameObject;
class Transform;
class World;
class FieldVisitor;
class MethodVisitor;
class Collider;
struct Collision;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const;

  virtual std::string_view ClassName() const = 0;
  // Namespace-qualified name ("NorrikLab.AdsManager"); the short name when in no namespace.
  virtual std::string_view FullClassName() const { return ClassName(); }
  // False when the class keeps the empty Update: the world then leaves it out of the frame.
  virtual bool UpdatesEachFrame() const { return true; }

  // Every field once, in declaration order, base class first (see FieldVisitor.h).
  virtual void Fields(FieldVisitor&) {}
  // Operations callable by name from buttons and the console (see Methods.h).
  virtual void Methods(MethodVisitor&) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  friend class ComponentsByClass;

  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  GameObject* gameObject_ = nullptr;
  std::size_t slot_ = kNoSlot;        // index in the world's component list
  std::size_t updateSlot_ = kNoSlot;  // index in the world's list of components with an Update
  std::uint64_t serial_ = 0;          // creation number in the world
  std::size_t classSlot_ = kNoSlot;   // its class's entry in the world's lists by class
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace Engine

// Inside a component class: its name for finds, scene files and the console, and whether it (or
// a base) has an Update of its own (a class deriving from it without the macro is taken to have).
#define BALTRIX_COMPONENT(Class)                                                                   \
 public:                                                                                           \
  static constexpr std::string_view StaticClassName = #Class;                                      \
  std::string_view ClassName() const override { return StaticClassName; }                          \
  bool UpdatesEachFrame() const override {                                                         \
    using Self = std::remove_cvref_t<decltype(*this)>;                                             \
    return typeid(*this) != typeid(Self) || !std::is_same_v<decltype(&Self::Update), void (::Engine::Component::*)()>; \
  }

#define BALTRIX_COMPONENT_NS(Namespace, Class)                                         \
  BALTRIX_COMPONENT(Class)                                                             \
  static constexpr std::string_view StaticFullClassName = #Namespace "." #Class;       \
  std::string_view FullClassName() const override { return StaticFullClassName; }
