#pragma once
// Method(v, "Name", &Class::Fn): lists one operation of a component for callers that know it
// only by name — buttons of screen layouts and the console's `call Class.Method [ARG]`. Used in
// `Methods(MethodVisitor&)`. A method takes no argument or one (int, 64-bit long, float, bool,
// string, Vector3, an enumeration with BALTRIX_ENUM) given as text, and returns nothing or such a
// value (long only as an argument).
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

// A method's result; enumerations come back as their value's name.
using MethodValue = std::variant<std::monostate, bool, std::int32_t, float, std::string, Vector3>;

// A bad call: unknown method, missing, extra or unreadable argument.
class MethodError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The argument forms: 12, 0.5, true/false, text (surrounding double quotes are dropped),
// [x,y,z] or "x y z", an enumeration value's name. Each throws MethodError on bad text.
namespace MethodArgument {
std::int32_t ToInt(std::string_view text);
std::int64_t ToLong(std::string_view text);
float ToFloat(std::string_view text);
bool ToBool(std::string_view text);
std::string ToString(std::string_view text);
Vector3 ToVector3(std::string_view text);
int ToEnum(std::string_view text, const EnumInfo& info);
}  // namespace MethodArgument

// The result as plain text: "" for none, true/false, numbers, the text itself, "[x,y,z]".
std::string ToText(const MethodValue& value);

class MethodAccess {
 public:
  virtual ~MethodAccess() = default;
  // Empty when the method takes no argument; otherwise the argument's type name.
  virtual std::string_view ParameterType() const = 0;
  virtual MethodValue Invoke(std::optional<std::string_view> argument) = 0;
  // Throws the MethodError that Invoke would for this argument, without calling the method.
  virtual void CheckArgument(std::optional<std::string_view> argument) const = 0;
};

// Visits the methods of one component, the one given at construction.
class MethodVisitor {
 public:
  explicit MethodVisitor(Component& target) : target_(target) {}
  virtual ~MethodVisitor() = default;
  Component& target() const { return target_; }
  virtual void Visit(std::string_view name, MethodAccess& method) = 0;

 private:
  Component& target_;
};

// Calls a listed method of `component` by name; throws MethodError when there is none or the
// argument does not fit.
MethodValue CallMethod(Component& component, std::string_view name, std::optional<std::string_view> argument);
std::vector<std::string> MethodNames(Component& component);

namespace detail {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumInfoOf(static_cast<E*>(nullptr)); };

template <class A>
std::string_view ArgumentTypeName() {
  if constexpr (std::is_same_v<A, std::int32_t>) return "int";
  else if constexpr (std::is_same_v<A, std::int64_t>) return "long";
  else if constexpr (std::is_same_v<A, float>) return "float";
  else if constexpr (std::is_same_v<A, bool>) return "bool";
  else if constexpr (std::is_same_v<A, std::string>) return "string";
  else if constexpr (std::is_same_v<A, Vector3>) return "Vector3";
  else if constexpr (NamedEnum<A>) return EnumInfoOf(static_cast<A*>(nullptr)).typeName;
  else static_assert(sizeof(A) == 0, "unsupported method argument type");
}

template <class A>
A ParseArgument(std::string_view text) {
  if constexpr (std::is_same_v<A, std::int32_t>) return MethodArgument::ToInt(text);
  else if constexpr (std::is_same_v<A, std::int64_t>) return MethodArgument::ToLong(text);
  else if constexpr (std::is_same_v<A, float>) return MethodArgument::ToFloat(text);
  else if constexpr (std::is_same_v<A, bool>) return MethodArgument::ToBool(text);
  else if constexpr (std::is_same_v<A, std::string>) return MethodArgument::ToString(text);
  else if constexpr (std::is_same_v<A, Vector3>) return MethodArgument::ToVector3(text);
  else return static_cast<A>(MethodArgument::ToEnum(text, EnumInfoOf(static_cast<A*>(nullptr))));
}

template <class R>
MethodValue ToMethodValue(R&& r) {
  using V = std::decay_t<R>;
  if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::int32_t> || std::is_same_v<V, float> ||
                std::is_same_v<V, std::string> || std::is_same_v<V, Vector3>) {
    return MethodValue(std::forward<R>(r));
  } else if constexpr (NamedEnum<V>) {
    const EnumEntry* e = EnumInfoOf(static_cast<V*>(nullptr)).Find(static_cast<int>(r));
    return e ? MethodValue(std::string(e->name)) : MethodValue(static_cast<std::int32_t>(r));
  } else {
    static_assert(sizeof(V) == 0, "unsupported method result type");
  }
}

void RequireNoArgument(std::optional<std::string_view> argument);
std::string_view RequireArgument(std::optional<std::string_view> argument, std::string_view type);

// F is a pointer to a member of C taking Args...
template <class C, class F, class R, class... Args>
class MethodAccessOf final : public MethodAccess {
  static_assert(sizeof...(Args) <= 1, "a listed method takes at most one argument");

 public:
  MethodAccessOf(C& target, F fn) : target_(target), fn_(fn) {}
  std::string_view ParameterType() const override {
    if constexpr (sizeof...(Args) == 0) return {};
    else return ArgumentTypeName<std::decay_t<Args>...>();
  }
  MethodValue Invoke(std::optional<std::string_view> argument) override {
    if constexpr (sizeof...(Args) == 0) {
      RequireNoArgument(argument);
      return Call();
    } else {
      const std::string_view text = RequireArgument(argument, ParameterType());
      return Call(ParseArgument<std::decay_t<Args>...>(text));
    }
  }
  void CheckArgument(std::optional<std::string_view> argument) const override {
    if constexpr (sizeof...(Args) == 0)
      RequireNoArgument(argument);
    else
      (void)ParseArgument<std::decay_t<Args>...>(RequireArgument(argument, ParameterType()));
  }

 private:
  template <class... A>
  MethodValue Call(A&&... a) {
    if constexpr (std::is_void_v<R>) {
      (target_.*fn_)(std::forward<A>(a)...);
      return {};
    } else {
      return ToMethodValue((target_.*fn_)(std::forward<A>(a)...));
    }
  }

  C& target_;
  F fn_;
};

}  // namespace detail

template <class C, class R, class... Args>
void Method(MethodVisitor& v, std::string_view name, R (C::*fn)(Args...)) {
  detail::MethodAccessOf<C, R (C::*)(Args...), R, Args...> m(static_cast<C&>(v.target()), fn);
  v.Visit(name, m);
}

template <class C, class R, class... Args>
void Method(MethodVisitor& v, std::string_view name, R (C::*fn)(Args...) const) {
  detail::MethodAccessOf<C, R (C::*)(Args...) const, R, Args...> m(static_cast<C&>(v.target()), fn);
  v.Visit(name, m);
}

}  // namespace Engine
