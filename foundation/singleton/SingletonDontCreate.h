#pragma once
// Single plain object that registers itself: the first T constructed takes the slot, Instance()
// only reads it. The slot does not own the object; a registered object empties it when it goes.
template <class T>
class SingletonDontCreate {
 public:
  static T* Instance() { return InInstance; }
  static bool IsValid() { return InInstance != nullptr; }
  virtual void Clear() {
    InInstance = nullptr;
    registered_ = nullptr;
  }
  static void ResetForTests() {
    InInstance = nullptr;
    registered_ = nullptr;
  }

  SingletonDontCreate(const SingletonDontCreate&) = delete;
  SingletonDontCreate& operator=(const SingletonDontCreate&) = delete;

 protected:
  SingletonDontCreate() {
    if (!InInstance) {
      InInstance = static_cast<T*>(this);
      registered_ = this;
    }
  }
  virtual ~SingletonDontCreate() {
    if (registered_ == this) {
      InInstance = nullptr;
      registered_ = nullptr;
    }
  }

  static inline T* InInstance = nullptr;

 private:
  static inline const SingletonDontCreate* registered_ = nullptr;  // identity of the slot's object
};
