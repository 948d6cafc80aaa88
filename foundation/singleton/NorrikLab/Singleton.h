#pragma once
// Single plain object created on first access through T's non-public parameterless constructor
// (T befriends NorrikLab::Singleton<T>). A T that anyone could construct cannot be kept single:
// Instance() then throws InvalidOperationException and stores nothing. Creation is double-checked:
// an unlocked sequentially consistent read, then a second test and the creation under the lock.
#include "foundation/singleton/ClassName.h"
#include "foundation/singleton/InvalidOperationException.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>

namespace NorrikLab {

template <class T>
class Singleton {
 public:
  static T* Instance() {
    T* instance = _instance.load();
    if (!instance) {
      CreateInstance();
      instance = _instance.load();
    }
    return instance;
  }
  // No copies: a T is made only here.
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static void ResetForTests() {
    std::lock_guard<std::mutex> lock(_syncobj);
    _instance.store(nullptr);
    owner_.reset();
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static constexpr bool kAccessibleCtor =
      std::is_default_constructible_v<T> || std::is_copy_constructible_v<T> || std::is_move_constructible_v<T>;

  static void CreateInstance() {
    std::lock_guard<std::mutex> lock(_syncobj);
    if (_instance.load()) return;
    if constexpr (kAccessibleCtor) {
      throw InvalidOperationException(ShortClassName<T>() +
                                      " has at least one accesible ctor making it impossible to enforce singleton "
                                      "behaviour");
    } else {
      owner_.reset(new T());
      _instance.store(owner_.get());
    }
  }

  static inline std::mutex _syncobj;
  static inline std::atomic<T*> _instance{nullptr};
  static inline std::unique_ptr<T> owner_;  // the instance lives until the process ends
};

}  // namespace NorrikLab
