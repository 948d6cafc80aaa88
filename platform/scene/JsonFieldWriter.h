#pragma once
// Writes a class's field values as JSON, in the forms JsonFieldReader reads back: numbers,
// strings, true/false, vectors [x,y,z], rotations [x,y,z,w], colours [r,g,b,a], enumeration
// values by name (flags joined by '|'), references as the target object's name or null, lists as
// arrays, records as objects, a shared value as what it points at (null when empty).
// Dictionaries, sets and callbacks have no text form: null.
#include "platform/core/FieldVisitor.h"

#include <nlohmann/json_fwd.hpp>

namespace Engine {

using Json = nlohmann::ordered_json;

class JsonFieldWriter final : public FieldVisitor {
 public:
  // Adds one member to `object` per visited field.
  explicit JsonFieldWriter(Json& object) : out_(object) {}

  void Visit(std::string_view name, bool& value) override;
  void Visit(std::string_view name, std::int32_t& value) override;
  void Visit(std::string_view name, float& value) override;
  void Visit(std::string_view name, double& value) override;
  void Visit(std::string_view name, std::string& value) override;
  void Visit(std::string_view name, Vector2& value) override;
  void Visit(std::string_view name, Vector3& value) override;
  void Visit(std::string_view name, Vector4& value) override;
  void Visit(std::string_view name, Quaternion& value) override;
  void Visit(std::string_view name, Color& value) override;
  void VisitEnum(std::string_view name, EnumAccess& value) override;
  void VisitRef(std::string_view name, RefAccess& value) override;
  void VisitList(std::string_view name, ListAccess& value) override;
  void VisitRecord(std::string_view name, RecordAccess& value) override;
  void VisitOpaque(std::string_view name, OpaqueAccess& value) override;
  void VisitShared(std::string_view name, SharedAccess& value) override;

 private:
  // Writes one value (a list element) into `slot`, whatever name it is visited under.
  JsonFieldWriter(Json& slot, bool single) : out_(slot), single_(single) {}
  Json& Slot(std::string_view name);

  Json& out_;
  bool single_ = false;
};

}  // namespace Engine
