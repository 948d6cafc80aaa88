#pragma once
// Single plain object made on first access through T's public parameterless constructor. The
// slot shares ownership with the callers, so Clear() never pulls an instance from under one.
#include <memory>

template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static std::shared_ptr<T> Instance() {
    if (!InInstance) InInstance = std::make_shared<T>();
    return InInstance;
  }
  static bool IsValid() { return InInstance != nullptr; }
  virtual void Clear() { InInstance.reset(); }
  static void ResetForTests() { InInstance.reset(); }

 protected:
  static inline std::shared_ptr<T> InInstance;
};
