#pragma once
// Empties an object through its field list, as a destroyed BaseBehaviour lets go of what it held:
// lists and dictionaries/sets are emptied in place (other holders of a shared one see it empty),
// arrays keep their length with every element reset, every other non-primitive field (text,
// vectors, enumerations, references, records, callbacks) is reset. Numbers and flags are kept.
#include "platform/core/FieldVisitor.h"

namespace NorrikLab {

class FieldCleaner final : public Engine::FieldVisitor {
 public:
  void Visit(std::string_view, bool&) override {}
  void Visit(std::string_view, std::int32_t&) override {}
  void Visit(std::string_view, float&) override {}
  void Visit(std::string_view, double&) override {}
  void Visit(std::string_view, std::string& value) override { value.clear(); }
  void Visit(std::string_view, Engine::Vector2& value) override { value = {}; }
  void Visit(std::string_view, Engine::Vector3& value) override { value = {}; }
  void Visit(std::string_view, Engine::Vector4& value) override { value = {}; }
  void Visit(std::string_view, Engine::Quaternion& value) override;
  void Visit(std::string_view, Engine::Color& value) override { value = Engine::Color{0, 0, 0, 0}; }
  void VisitEnum(std::string_view, Engine::EnumAccess& value) override { value.Set(0); }
  void VisitRef(std::string_view, Engine::RefAccess& value) override { value.Reset(); }
  void VisitList(std::string_view, Engine::ListAccess& value) override { value.Empty(); }
  void VisitRecord(std::string_view, Engine::RecordAccess& value) override { value.Reset(); }
  void VisitOpaque(std::string_view, Engine::OpaqueAccess& value) override { value.Reset(); }
  void VisitShared(std::string_view, Engine::SharedAccess& value) override;
};

}  // namespace NorrikLab
