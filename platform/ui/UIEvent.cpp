/*
 * Runs a call stored as text: it splits "Class.Method", finds the component, and visits its
 * methods until the name matches. A malformed name, a missing component or method, and a
 * MethodError are each logged and end the call without an exception from them reaching the event's
 * sender.
 */
#include "platform/ui/UIEvent.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/World.h"

#include <charconv>

namespace Engine {

std::string ValueText(float value) {
  char text[32];
  // to_chars writes the shortest text that reads back as the same float, with a point whatever the
  // locale; 32 characters are enough for any float.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return {text, end};
}

void PersistentCall::Invoke(World& world, const std::optional<std::string>& value) const {
  const auto dot = method.rfind('.');
  // Both sides of the last dot must be non-empty, so "Save", ".Save" and "Menu." are refused.
  if (dot == std::string::npos || dot == 0 || dot + 1 == method.size()) {
    Debug::LogError("UI call \"" + method + "\" must name Class.Method");
    return;
  }
  const std::string className = method.substr(0, dot);
  // "Baltrix.UIManager" and "UIManager" name the same class.
  const std::string shortName = className.substr(className.rfind('.') == std::string::npos ? 0 : className.rfind('.') + 1);
  // A set target limits the search to that object, with no fallback to the rest of the world.
  Component* component = target ? target->GetComponentByName(shortName) : world.FindObjectOfClass(shortName);
  if (!component) {
    Debug::LogError("UI call \"" + method + "\": no " + className + (target ? " on " + target->name : " in the scene"));
    return;
  }
  // A handler that takes an argument gets the call's own, else the event's value (a toggle's state).
  class Caller final : public MethodVisitor {
   public:
    Caller(Component& c, std::string_view name, std::optional<std::string_view> arg)
        : MethodVisitor(c), name_(name), arg_(arg) {}
    void Visit(std::string_view name, MethodAccess& m) override {
      // Only the first method of that name runs; later matches are ignored.
      if (found || name != name_) return;
      found = true;
      // A method without a parameter gets no argument, even when the call or the event supplies
      // one.
      m.Invoke(m.ParameterType().empty() ? std::nullopt : arg_);
    }
    bool found = false;

   private:
    std::string_view name_;
    std::optional<std::string_view> arg_;
  };
  // The views point into `argument` or `value`, which both outlive the call. The call's own
  // argument wins: "0.5" is passed even if the event's value is "1".
  std::optional<std::string_view> arg;
  if (!argument.empty())
    arg = argument;
  else if (value)
    arg = *value;
  // Kept in a local because Caller holds only a view of it.
  const std::string name = method.substr(dot + 1);
  try {
    Caller caller(*component, name, arg);
    component->Methods(caller);
    if (!caller.found) Debug::LogError("UI call \"" + method + "\": " + className + " has no method " + name);
  } catch (const MethodError& e) {
    Debug::LogError("UI call \"" + method + "\": " + std::string(e.what()));
  }
}

void PersistentCall::Fields(FieldVisitor& v) {
  Field(v, "target", target);
  Field(v, "method", method);
  Field(v, "argument", argument);
}

}  // namespace Engine
