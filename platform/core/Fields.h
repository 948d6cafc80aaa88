/*
 * Picks the FieldVisitor hook for a member from its C++ type, at compile time. VisitField passes
 * plain values straight to Visit and wraps other kinds in an accessor that refers to the member.
 * List elements and shared pointees come back through VisitField with an empty name, and records
 * through their own Fields, so nested data is walked only as deep as the visitor asks. The
 * accessors are locals of VisitField: a visitor must not keep one after its hook returns.
 */
#pragma once
// Inside `Fields(FieldVisitor& v)` of components and records, each field once:
//   BALTRIX_FIELD(v, BulletSpeed);                 // the member, known by its own name
//   BALTRIX_FIELD_AS(v, "imageType", type);        // stored under another name (files keep it)
// Either hands the member to the visitor hook its type picks (VisitField). Enumerations need
// BALTRIX_ENUM(...) next to their declaration.
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {

// Declared ahead because the list and shared pointer accessors below call it for their contents.
template <class T>
void VisitField(FieldVisitor& v, std::string_view name, T& value);

namespace detail {

// A member name, not an expression: `a.b` or `*p` must be given a name with BALTRIX_FIELD_AS.
constexpr bool IsIdentifier(std::string_view s) {
  // Runs inside the macros' static_assert, so a bad name stops the build: "hp2" passes, while
  // "2hp", "a.b" and an empty name fail.
  if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
// The types that OpaqueAccessOf empties with clear(). Vectors are left out since VisitField gives
// them a list accessor before it gets that far.
template <class T>
struct IsContainer : std::false_type {};
template <class... A>
struct IsContainer<std::unordered_map<A...>> : std::true_type {};
template <class... A>
struct IsContainer<std::map<A...>> : std::true_type {};
template <class... A>
struct IsContainer<std::unordered_set<A...>> : std::true_type {};
template <class... A>
struct IsContainer<std::set<A...>> : std::true_type {};

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) { t.Fields(v); };
// The null pointer only selects the overload by its type. Argument-dependent lookup finds
// EnumInfoOf in the enumeration's own namespace, which is why BALTRIX_ENUM must stand there.
template <class E>
concept HasEnumInfo = requires { EnumInfoOf(static_cast<E*>(nullptr)); };

template <class E>
class EnumAccessOf final : public EnumAccess {
 public:
  explicit EnumAccessOf(E& e) : e_(e) {}
  int Get() const override { return static_cast<int>(e_); }
  // Any integer is accepted, named or not; a visitor that reads outside values has to look them up
  // in Info() first.
  void Set(int value) override { e_ = static_cast<E>(value); }
  const EnumInfo& Info() const override { return EnumInfoOf(static_cast<E*>(nullptr)); }

 private:
  E& e_;
};

template <class T>
class RefAccessOf final : public RefAccess {
 public:
  explicit RefAccessOf(Ref<T>& r) : r_(r) {}
  Object* Get() const override { return r_.get(); }
  // A null target clears the field and counts as success. When the component is missing, the field
  // keeps its old target.
  bool SetFromObject(GameObject* target) override {
    if (!target) {
      r_.reset();
      return true;
    }
    // These two types take the scene object itself; any other T is searched for among its
    // components.
    if constexpr (std::is_same_v<T, GameObject>) {
      r_ = Ref<T>(target);
    } else if constexpr (std::is_same_v<T, Object>) {
      r_ = Ref<T>(static_cast<Object*>(target));
    } else {
      T* c = target->GetComponent<T>();
      if (!c) return false;
      r_ = Ref<T>(c);
    }
    return true;
  }
  bool Set(Object* target) override {
    if (!target) {
      r_.reset();
      return true;
    }
    // The cast checks the runtime class, so a target of the wrong class gives false and leaves the
    // field as it was.
    T* t = dynamic_cast<T*>(target);
    if (t) r_ = Ref<T>(t);
    return t != nullptr;
  }
  std::string_view TargetType() const override {
    if constexpr (requires { T::StaticClassName; })
      return T::StaticClassName;
    else
      return "GameObject";
  }
  void Reset() override { r_.reset(); }

 private:
  Ref<T>& r_;
};

template <class L>
class ListAccessOf final : public ListAccess {
 public:
  explicit ListAccessOf(L& l) : l_(l) {}
  std::size_t Size() const override { return l_.size(); }
  bool Resizable() const override { return IsVector<L>::value; }
  // Does nothing on an array, so a caller should ask Resizable() or read Size() back before
  // visiting n elements.
  void Resize(std::size_t n) override {
    if constexpr (IsVector<L>::value) l_.resize(n);
  }
  void Empty() override {
    if constexpr (IsVector<L>::value)
      l_.clear();
    else
      l_.fill(typename L::value_type{});
  }
  void VisitElement(std::size_t i, FieldVisitor& v) override {
    // std::vector<bool> packs its bits and has no bool& to give, so the element is visited as a
    // copy and written back. In either branch i must be below Size().
    if constexpr (std::is_same_v<L, std::vector<bool>>) {
      bool b = l_[i];
      VisitField(v, "", b);
      l_[i] = b;
    } else {
      VisitField(v, "", l_[i]);
    }
  }

 private:
  L& l_;
};

template <class T>
class RecordAccessOf final : public RecordAccess {
 public:
  explicit RecordAccessOf(T& t) : t_(t) {}
  void Fields(FieldVisitor& v) override { t_.Fields(v); }
  // Replaces the whole record, so members that its Fields does not list also return to their
  // defaults.
  void Reset() override { t_ = T{}; }
  std::optional<FieldProblem> LoadProblem() const override {
    if constexpr (requires { t_.LoadProblem(); })
      return t_.LoadProblem();
    else
      return std::nullopt;
  }
  std::string_view TypeName() const override {
    if constexpr (requires { T::StaticClassName; })
      return T::StaticClassName;
    else
      return "record";
  }

 private:
  T& t_;
};

template <class T>
class OpaqueAccessOf final : public OpaqueAccess {
 public:
  explicit OpaqueAccessOf(T& t) : t_(t) {}
  // A value that is not a container is replaced by a default-constructed one; a std::function, for
  // example, becomes empty.
  void Reset() override {
    if constexpr (detail::IsContainer<T>::value)
      t_.clear();
    else
      t_ = T{};
  }
  bool IsContainer() const override { return detail::IsContainer<T>::value; }

 private:
  T& t_;
};

template <class P>
class SharedAccessOf final : public SharedAccess {
 public:
  explicit SharedAccessOf(std::shared_ptr<P>& p) : p_(p) {}
  bool HasTarget() const override { return p_ != nullptr; }
  void VisitTarget(FieldVisitor& v) override {
    // The visitor gets the pointee itself, not a copy, so a change made here is seen by every
    // owner.
    if (p_) VisitField(v, "", *p_);
  }
  void Reset() override { p_.reset(); }

 private:
  std::shared_ptr<P>& p_;
};

}  // namespace detail

// A float field that takes only values within `range`.
inline void VisitField(FieldVisitor& v, std::string_view name, float& value, FloatRange range) {
  v.VisitRanged(name, value, range);
}

template <class T>
void VisitField(FieldVisitor& v, std::string_view name, T& value) {
  using namespace detail;
  // The types must match exactly, with no conversion, because the hooks take references to the
  // member. The branches are tried in order, and the opaque one takes what is left.
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> ||
                std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> ||
                std::is_same_v<T, Color>) {
    v.Visit(name, value);
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(HasEnumInfo<T>, "declare the enumeration's names with BALTRIX_ENUM");
    EnumAccessOf<T> a(value);
    v.VisitEnum(name, a);
  } else if constexpr (IsRef<T>::value) {
    // Recovers the T of Ref<T> from the pointer type that get() returns.
    RefAccessOf<std::remove_pointer_t<decltype(value.get())>> a(value);
    v.VisitRef(name, a);
  } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
    ListAccessOf<T> a(value);
    v.VisitList(name, a);
  } else if constexpr (IsShared<T>::value) {
    SharedAccessOf<typename T::element_type> a(value);
    v.VisitShared(name, a);
  } else if constexpr (HasFields<T>) {
    RecordAccessOf<T> a(value);
    v.VisitRecord(name, a);
  } else {
    // Without this a std::uint8_t or std::int64_t member would compile as an opaque field, and
    // visitors could reset it but never read its value.
    static_assert(!std::is_arithmetic_v<T>, "numbers are fields as bool, std::int32_t, float or double");
    static_assert(IsContainer<T>::value || std::is_default_constructible_v<T>, "unsupported field type");
    OpaqueAccessOf<T> a(value);
    v.VisitOpaque(name, a);
  }
}


}  // namespace Engine

// The do/while makes the two statements act as one, so the macro works under an if without braces.
// The member's spelling becomes the field name, so renaming the member renames the field.
#define BALTRIX_FIELD(v, member)                                                                 \
  do {                                                                                           \
    static_assert(::Engine::detail::IsIdentifier(#member), "name this field with BALTRIX_FIELD_AS"); \
    ::Engine::VisitField(v, #member, member);                                                    \
  } while (false)
// Takes any expression that yields a modifiable lvalue, such as a.b, since the name is given
// apart.
#define BALTRIX_FIELD_AS(v, name, member) ::Engine::VisitField(v, name, member)
// A float field and the values it may take: BALTRIX_FIELD_RANGED(v, Speed, 0, 100).
#define BALTRIX_FIELD_RANGED(v, member, min, max)                                                  \
  do {                                                                                           \
    static_assert(::Engine::detail::IsIdentifier(#member), "a ranged field is named after its member"); \
    ::Engine::VisitField(v, #member, member, ::Engine::FloatRange{min, max});                    \
  } while (false)

