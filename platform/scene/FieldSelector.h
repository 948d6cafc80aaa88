#pragma once
// Walks a path of field names through a field list — into records by field name and into lists
// by item number ("Patterns", "0", "Delay"), through shared values to what they point at — and
// hands the one field at its end to another visitor, under the path's last part as its name.
#include "platform/core/FieldVisitor.h"

#include <string_view>
#include <vector>

namespace Engine {

class FieldSelector final : public FieldVisitor {
 public:
  FieldSelector(const std::vector<std::string_view>& parts, std::size_t first, FieldVisitor& leaf)
      : FieldSelector(parts, first, leaf, false) {}

  bool found() const { return found_; }
  // How many parts, from `first`, named a field (for messages when the path breaks off).
  std::size_t matched() const { return matched_; }

  void Visit(std::string_view name, bool& value) override { Plain(name, value); }
  void Visit(std::string_view name, std::int32_t& value) override { Plain(name, value); }
  void Visit(std::string_view name, float& value) override { Plain(name, value); }
  void VisitRanged(std::string_view name, float& value, FloatRange range) override {
    Step(name, [&](std::string_view n) { leaf_.VisitRanged(n, value, range); });
  }
  void Visit(std::string_view name, double& value) override { Plain(name, value); }
  void Visit(std::string_view name, std::string& value) override { Plain(name, value); }
  void Visit(std::string_view name, Vector2& value) override { Plain(name, value); }
  void Visit(std::string_view name, Vector3& value) override { Plain(name, value); }
  void Visit(std::string_view name, Vector4& value) override { Plain(name, value); }
  void Visit(std::string_view name, Quaternion& value) override { Plain(name, value); }
  void Visit(std::string_view name, Color& value) override { Plain(name, value); }
  void VisitEnum(std::string_view name, EnumAccess& value) override {
    Step(name, [&](std::string_view n) { leaf_.VisitEnum(n, value); });
  }
  void VisitRef(std::string_view name, RefAccess& value) override {
    Step(name, [&](std::string_view n) { leaf_.VisitRef(n, value); });
  }
  void VisitOpaque(std::string_view name, OpaqueAccess& value) override {
    Step(name, [&](std::string_view n) { leaf_.VisitOpaque(n, value); });
  }
  void VisitShared(std::string_view name, SharedAccess& value) override;
  void VisitList(std::string_view name, ListAccess& value) override;
  void VisitRecord(std::string_view name, RecordAccess& value) override;

 private:
  FieldSelector(const std::vector<std::string_view>& parts, std::size_t at, FieldVisitor& leaf, bool element)
      : parts_(parts), at_(at), leaf_(leaf), element_(element) {}

  bool Matches(std::string_view name) const { return !found_ && (element_ || name == parts_[at_]); }
  // Hands the field on when the path ends here; true when the path goes on below it.
  template <class F>
  bool Step(std::string_view name, F&& atEnd) {
    if (!Matches(name)) return false;
    matched_ = 1;
    if (at_ + 1 < parts_.size()) return true;
    found_ = true;
    atEnd(parts_[at_]);
    return false;
  }
  template <class T>
  void Plain(std::string_view name, T& value) {
    Step(name, [&](std::string_view n) { leaf_.Visit(n, value); });
  }
  void Deeper(const FieldSelector& inner);

  const std::vector<std::string_view>& parts_;
  std::size_t at_;
  FieldVisitor& leaf_;
  bool element_;
  bool found_ = false;
  std::size_t matched_ = 0;
};

}  // namespace Engine
