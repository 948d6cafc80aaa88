#pragma once
// Fills a record from a JSON value through its field list, the way table rows are read: keys
// equal to field names, unknown keys ignored, missing keys (and null) leave the default, numbers
// into number fields (integers must be whole and in range), 0/1 or true/false into flags, a
// number into a text field as its text, enumerations by value or name, vectors and colours as
// {"x":..} / {"r":..} objects, lists as arrays, records as objects. References, dictionaries and
// callbacks are not table data and are left alone. A bad value throws JsonRecordReader::Problem
// with the value's path ("Items[2].PRICE").
#include "platform/core/FieldVisitor.h"

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>

namespace NorrikLab {

class JsonRecordReader final : public Engine::FieldVisitor {
 public:
  struct Problem : std::runtime_error {
    Problem(std::string path, const std::string& message) : std::runtime_error(message), path(std::move(path)) {}
    std::string path;
  };

  // Reads the fields of `object` (a JSON object that outlives the reader); `path` names it.
  JsonRecordReader(const nlohmann::json& object, std::string path);

  void Visit(std::string_view name, bool& value) override;
  void Visit(std::string_view name, std::int32_t& value) override;
  void Visit(std::string_view name, float& value) override;
  void Visit(std::string_view name, double& value) override;
  void Visit(std::string_view name, std::string& value) override;
  void Visit(std::string_view name, Engine::Vector2& value) override;
  void Visit(std::string_view name, Engine::Vector3& value) override;
  void Visit(std::string_view name, Engine::Vector4& value) override;
  void Visit(std::string_view name, Engine::Quaternion& value) override;
  void Visit(std::string_view name, Engine::Color& value) override;
  void VisitEnum(std::string_view name, Engine::EnumAccess& value) override;
  void VisitList(std::string_view name, Engine::ListAccess& value) override;
  void VisitRecord(std::string_view name, Engine::RecordAccess& value) override;
  void VisitShared(std::string_view name, Engine::SharedAccess& value) override;
  void VisitRef(std::string_view, Engine::RefAccess&) override {}
  void VisitOpaque(std::string_view, Engine::OpaqueAccess&) override {}

 private:
  // Reads one value (a list element or a shared pointee), whatever name it is visited under.
  JsonRecordReader(const nlohmann::json* single, std::string path);

  // The JSON value for the field, or nullptr when it is missing or null.
  const nlohmann::json* Take(std::string_view name) const;
  std::string PathOf(std::string_view name) const;
  double Number(std::string_view name, const nlohmann::json& v) const;
  template <std::size_t N>
  void Components(std::string_view name, float* out, const char* const (&keys)[N]) const;

  const nlohmann::json* object_ = nullptr;
  const nlohmann::json* single_ = nullptr;
  std::string path_;
};

}  // namespace NorrikLab
