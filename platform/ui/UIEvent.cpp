#include "platform/ui/UIEvent.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/World.h"

#include <charconv>
#include <memory>

namespace Engine {

std::string ValueText(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return {text, end};
}

namespace {

// "Baltrix.UIManager.OnClickNextThema": the class as written, its short name, the method.
struct CallName {
  std::string className, shortName, method;
};

std::optional<CallName> Split(const std::string& method) {
  const auto dot = method.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == method.size()) return std::nullopt;
  CallName n{method.substr(0, dot), "", method.substr(dot + 1)};
  // "Baltrix.UIManager" and "UIManager" name the same class.
  const auto ns = n.className.rfind('.');
  n.shortName = n.className.substr(ns == std::string::npos ? 0 : ns + 1);
  return n;
}

// Finds a listed method by name and calls it with `arg`, or only checks that `arg` suits it. A
// handler that takes an argument gets the call's own, else the event's value (a toggle's state).
class Caller final : public MethodVisitor {
 public:
  Caller(Component& c, std::string_view name, std::optional<std::string_view> arg, bool call)
      : MethodVisitor(c), name_(name), arg_(arg), call_(call) {}
  void Visit(std::string_view name, MethodAccess& m) override {
    if (found || name != name_) return;
    found = true;
    const auto arg = m.ParameterType().empty() && call_ ? std::nullopt : arg_;
    if (call_)
      m.Invoke(arg);
    else
      m.CheckArgument(arg);
  }
  bool found = false;

 private:
  std::string_view name_;
  std::optional<std::string_view> arg_;
  bool call_;
};

}  // namespace

void PersistentCall::Invoke(World& world, const std::optional<std::string>& value) const {
  const auto name = Split(method);
  if (!name) {
    Debug::LogError("UI call \"" + method + "\" must name Class.Method");
    return;
  }
  Component* component = target ? target->GetComponentByName(name->shortName) : world.FindObjectOfClass(name->shortName);
  if (!component) {
    Debug::LogError("UI call \"" + method + "\": no " + name->className + (target ? " on " + target->name : " in the scene"));
    return;
  }
  std::optional<std::string_view> arg;
  if (!argument.empty())
    arg = argument;
  else if (value)
    arg = *value;
  try {
    Caller caller(*component, name->method, arg, true);
    component->Methods(caller);
    if (!caller.found) Debug::LogError("UI call \"" + method + "\": " + name->className + " has no method " + name->method);
  } catch (const MethodError& e) {
    Debug::LogError("UI call \"" + method + "\": " + std::string(e.what()));
  }
}

std::optional<FieldProblem> PersistentCall::LoadProblem() const {
  const auto name = Split(method);
  if (!name) return FieldProblem{"method", "'" + method + "' must name Class.Method"};
  // Without a target the call goes to whichever object holds the class when it is made, so the
  // class is looked at through a fresh instance.
  std::unique_ptr<Component> fresh;
  Component* component = nullptr;
  if (target) {
    component = target->GetComponentByName(name->shortName);
    if (!component) return FieldProblem{"method", "'" + target->name + "' has no " + name->className};
  } else {
    fresh = ComponentRegistry::Create(name->className);
    if (!fresh)
      return FieldProblem{"method", ComponentRegistry::Find(name->className) == ComponentRegistry::Lookup::Ambiguous
                                        ? "component class '" + name->className + "' is ambiguous: give its namespace too"
                                        : "no component class '" + name->className + "'"};
    component = fresh.get();
  }
  // Without an argument of its own a handler may get the event's value: only a given one is checked.
  Caller checker(*component, name->method, argument.empty() ? std::nullopt : std::optional<std::string_view>(argument),
                 false);
  try {
    component->Methods(checker);
  } catch (const MethodError& e) {
    if (!argument.empty()) return FieldProblem{"argument", name->className + "." + name->method + " " + e.what()};
  }
  if (!checker.found) {
    std::string known;
    for (const std::string& n : MethodNames(*component)) known += (known.empty() ? " (it has: " : ", ") + n;
    return FieldProblem{"method", name->className + " has no method '" + name->method + "'" +
                                      (known.empty() ? " (it has none)" : known + ")")};
  }
  return std::nullopt;
}

void PersistentCall::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, target);
  BALTRIX_FIELD(v, method);
  BALTRIX_FIELD(v, argument);
}

}  // namespace Engine
