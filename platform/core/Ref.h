#pragma once
// Weak references to scene objects and components. A Ref reads empty as soon as its target is
// destroyed (marked), even before the memory goes at the end of the frame; game code keeps Refs,
// never raw pointers, across frames.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

struct Liveness {
  bool alive = true;
};

// Base of everything a Ref can point at: scene objects and components.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return instanceId_; }
  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<Liveness>& life() const { return life_; }

 protected:
  friend class World;
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<Liveness> life_;
  int instanceId_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->life() : nullptr) {}
  Ref(T& p) : Ref(&p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Liveness> life_;
};

// Liveness test for raw pointers handed out by finds within the same frame.
inline bool IsLive(const Object* o) { return o && o->IsAlive(); }

}  // namespace Engine
