#pragma once
// Reads field values from a JSON object through a class's field list: each field the object
// names is set, the others keep their values. Numbers, "text", true/false, vectors [x,y,z],
// colours [r,g,b,a] or "#RRGGBB", rotations as Euler angles [x,y,z] or [x,y,z,w], enumeration
// values by name, references as text given to a RefResolver (null empties them), lists as
// arrays, records as objects; a shared value is read into what it points at. A bad value throws
// SceneError naming the file and the field's path.
#include "platform/core/FieldVisitor.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Json = nlohmann::ordered_json;

// Turns the text of a reference field into its target.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  // The named object, or nullptr with `error` saying why.
  virtual GameObject* Resolve(std::string_view text, std::string& error) = 0;
};

class JsonFieldReader final : public FieldVisitor {
 public:
  struct Context {
    std::string file;         // for messages; may be empty
    RefResolver* refs = nullptr;
    char separator = '/';     // between the parts of a field's path in messages
  };

  // `object` must outlive the reader; `typeName` names the class in "unknown field" messages.
  JsonFieldReader(const Context& context, const Json& object, std::string path, std::string_view typeName);

  // Throws for the first key of the object that no visited field took, `ignored` aside.
  void RejectUnknownKeys(std::initializer_list<std::string_view> ignored = {}) const;

  void Visit(std::string_view name, bool& value) override;
  void Visit(std::string_view name, std::int32_t& value) override;
  void Visit(std::string_view name, float& value) override;
  void VisitRanged(std::string_view name, float& value, FloatRange range) override;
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
  // Reads one value (a list element), whatever name the element is visited under.
  JsonFieldReader(const Context& context, const Json& value, std::string path);

  // The JSON value for the field, or nullptr when the object does not name it.
  const Json* Take(std::string_view name);
  std::string PathOf(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view name, const std::string& message) const;
  double Number(std::string_view name, const Json& v) const;
  void CheckFloatItems(std::string_view name, const Json& v) const;

  const Context& context_;
  const Json* object_ = nullptr;
  const Json* single_ = nullptr;
  std::string path_;
  std::string_view typeName_;
  std::vector<std::string_view> taken_;
};

}  // namespace Engine
