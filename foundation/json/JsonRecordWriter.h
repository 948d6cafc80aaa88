#pragma once
// Writes a record's field list as a JSON object, fields in list order: numbers, flags as
// true/false, text, enumerations by value, vectors and colours as {"x":..} / {"r":..} objects,
// lists as arrays, records as objects. References, dictionaries and callbacks are not written.
#include "platform/core/FieldVisitor.h"

#include <nlohmann/json_fwd.hpp>

namespace NorrikLab {

class JsonRecordWriter final : public Engine::FieldVisitor {
 public:
  // Writes into `out` (made an object); with `single`, the one visited value becomes `out`.
  explicit JsonRecordWriter(nlohmann::ordered_json& out, bool single = false);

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
  nlohmann::ordered_json& Slot(std::string_view name);

  nlohmann::ordered_json& out_;
  bool single_;
};

}  // namespace NorrikLab
