#pragma once
// Single plain object that registers itself: the first T constructed takes the slot, Instance()
// only reads it. The slot does not own the object; a registered object empties it when it goes.
template <class T>
class SingletonDontCreate {
 public:
  // The slot holds the base: a T is not a T yet while its base is being constructed.
  static T* Instance() { return static_cast<T*>(InInstance); }
  static bool IsValid() { return InInstance != nullptr; }
  virtual void Clear() { InInstance = nullptr; }
  static void ResetForTests() { InInstance = nullptr; }

  SingletonDontCreate(const SingletonDontCreate&) = delete;
  SingletonDontCreate& operator=(const SingletonDontCreate&) = delete;

 protected:
  SingletonDontCreate() {
    if (!InInstance) InInstance = this;
  }
  virtual ~SingletonDontCreate() {
    if (InInstance == this) InInstance = nullptr;
  }

  static inline SingletonDontCreate* InInstance = nullptr;
};
