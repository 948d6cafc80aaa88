#pragma once
// Reads one field of a record by its field-list name, for the table managers' searches.
// HasField tells whether the record type lists such a field at all; ReadField throws
// std::bad_cast when the field is not of the asked type.
#include "platform/core/Fields.h"

#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace NorrikLab {

template <class Q>
class FieldReader final : public Engine::FieldVisitor {
 public:
  explicit FieldReader(std::string_view name) : name_(name) {}

  bool found() const { return found_; }
  // The value, or nullopt when the field is missing or of another type.
  const std::optional<Q>& value() const { return value_; }

  void Visit(std::string_view n, bool& v) override { Take(n, v); }
  void Visit(std::string_view n, std::int32_t& v) override { Take(n, v); }
  void Visit(std::string_view n, float& v) override { Take(n, v); }
  void Visit(std::string_view n, double& v) override { Take(n, v); }
  void Visit(std::string_view n, std::string& v) override { Take(n, v); }
  void Visit(std::string_view n, Engine::Vector2& v) override { Take(n, v); }
  void Visit(std::string_view n, Engine::Vector3& v) override { Take(n, v); }
  void Visit(std::string_view n, Engine::Vector4& v) override { Take(n, v); }
  void Visit(std::string_view n, Engine::Quaternion& v) override { Take(n, v); }
  void Visit(std::string_view n, Engine::Color& v) override { Take(n, v); }
  void VisitEnum(std::string_view n, Engine::EnumAccess& a) override {
    if (!Mine(n)) return;
    if constexpr (std::is_enum_v<Q> && Engine::detail::HasEnumInfo<Q>) {
      if (&a.Info() == &EnumInfoOf(static_cast<Q*>(nullptr))) value_ = static_cast<Q>(a.Get());
    }
  }
  void VisitRef(std::string_view n, Engine::RefAccess&) override { Mine(n); }
  void VisitList(std::string_view n, Engine::ListAccess&) override { Mine(n); }
  void VisitRecord(std::string_view n, Engine::RecordAccess&) override { Mine(n); }
  void VisitOpaque(std::string_view n, Engine::OpaqueAccess&) override { Mine(n); }
  void VisitShared(std::string_view n, Engine::SharedAccess&) override { Mine(n); }

 private:
  // The first field of that name is the one searched.
  bool Mine(std::string_view n) {
    if (found_ || n != name_) return false;
    found_ = true;
    return true;
  }
  template <class V>
  void Take(std::string_view n, V& v) {
    if (!Mine(n)) return;
    if constexpr (std::is_same_v<V, Q>) value_ = v;
  }

  std::string_view name_;
  bool found_ = false;
  std::optional<Q> value_;
};

template <class R>
bool HasField(std::string_view name) {
  R probe{};
  FieldReader<int> reader(name);
  probe.Fields(reader);
  return reader.found();
}

template <class Q, class R>
Q ReadField(R& record, std::string_view name) {
  FieldReader<Q> reader(name);
  record.Fields(reader);
  if (!reader.value()) throw std::bad_cast();
  return *reader.value();
}

}  // namespace NorrikLab
