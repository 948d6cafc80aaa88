#pragma once
// Which instance of T is current (the world being stepped, the preference store in use): the live
// instances in the order they were last made current. One joins on top when made, moves to the
// top when made current again and leaves when it goes, wherever it stands, so the current one is
// always alive whatever the order of creation and destruction. Per thread, so that worlds of
// different test threads stay apart; an instance leaves the stack of the thread destroying it.
#include <algorithm>
#include <vector>

namespace Engine {

template <class T>
class CurrentStack {
 public:
  static T* Top() {
    const auto& s = Stack();
    return s.empty() ? nullptr : s.back();
  }
  static void Raise(T* t) {
    Remove(t);
    Stack().push_back(t);
  }
  static void Remove(T* t) { std::erase(Stack(), t); }

 private:
  static std::vector<T*>& Stack() {
    thread_local std::vector<T*> stack;
    return stack;
  }
};

}  // namespace Engine
