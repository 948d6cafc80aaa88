/*
 * Creates each collider by its registered name, without a world, and lets a visitor collect the
 * field names it announces.
 */
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/Collider.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Engine;

namespace {
// Collects names in visiting order, so the comparison below also fixes that order: the shared
// isTrigger comes before the shape's own fields.
struct Names : FieldVisitor {
  std::vector<std::string> seen;
  void Visit(std::string_view n, bool&) override { seen.emplace_back(n); }
  void Visit(std::string_view n, float&) override { seen.emplace_back(n); }
  void Visit(std::string_view n, Vector3&) override { seen.emplace_back(n); }
  // A field of a type without an overload above would be left out of the list.
  void Unhandled(std::string_view, std::string_view) override {}
};
}  // namespace

// Scene files name the colliders and their fields; both must be known by those names.
TEST(ColliderFields, BothShapesAreRegisteredWithTheirFieldNames) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"BoxCollider", {"isTrigger", "center", "size"}},
      {"SphereCollider", {"isTrigger", "center", "radius"}},
  };
  for (const auto& [type, fields] : cases) {
    auto c = ComponentRegistry::Create(type);
    ASSERT_NE(c, nullptr) << type;
    ASSERT_NE(dynamic_cast<Collider*>(c.get()), nullptr) << type;
    Names names;
    c->Fields(names);
    EXPECT_EQ(names.seen, fields) << type;
  }
}
