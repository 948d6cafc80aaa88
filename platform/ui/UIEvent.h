#pragma once
// What a button or toggle calls: first its persistent calls, bound by name so a scene file can
// say {"target": "/UIManager", "method": "UIManager.OnClickNextThema", "argument": "true"}
// (a call without a target goes to the first active component of that class), then the
// listeners added in code with +=, in the order they were added. A call that cannot be made is
// logged as an error and the others still run.
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class World;

struct PersistentCall {
  Ref<GameObject> target;
  std::string method;    // "Class.Method", the class as scene files name it
  std::string argument;  // empty: none, or the event's own value when it carries one
  // `value` is the event's own argument as text, if it has one.
  void Invoke(World& world, const std::optional<std::string>& value) const;
  void Fields(FieldVisitor& v);
};

// Events carry nothing or a switch's state.
inline std::string ValueText(bool on) { return on ? "true" : "false"; }
// ...or a slider's value.
std::string ValueText(float value);

template <class... Args>
class UIEvent {
 public:
  std::vector<PersistentCall> calls;

  UIEvent& operator+=(std::function<void(Args...)> listener) {
    listeners_.push_back(std::move(listener));
    return *this;
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(World& world, Args... args) {
    std::optional<std::string> value;
    if constexpr (sizeof...(Args) == 1) value = ValueText(args...);
    for (const PersistentCall& c : calls) c.Invoke(world, value);
    // A listener may add listeners; those wait for the next event.
    const auto now = listeners_;
    for (const auto& l : now) l(args...);
  }

  void Fields(FieldVisitor& v);

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace Engine

#include "platform/core/Fields.h"

template <class... Args>
void Engine::UIEvent<Args...>::Fields(FieldVisitor& v) {
  Field(v, "calls", calls);
}
