#pragma once
// Behaviour attached to a scene object. The world calls, in this order: Awake (when added, or
// when the object is first activated), OnEnable, Start (once, just before the first Update),
// Update every frame while enabled on an active object, OnDisable, OnDestroy. Physics reports and
// application events arrive through the other hooks. A component is owned by its object.
#include "platform/core/Ref.h"

#include <string_view>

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

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace Engine

// Inside a component class: its name for finds, scene files and the console.
#define BALTRIX_COMPONENT(Class)                                             \
 public:                                                                     \
  static constexpr std::string_view StaticClassName = #Class;                \
  std::string_view ClassName() const override { return StaticClassName; }

#define BALTRIX_COMPONENT_NS(Namespace, Class)                                         \
  BALTRIX_COMPONENT(Class)                                                             \
  static constexpr std::string_view StaticFullClassName = #Namespace "." #Class;       \
  std::string_view FullClassName() const override { return StaticFullClassName; }
