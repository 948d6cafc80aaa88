#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/scene/FieldCopier.h"
#include "platform/scene/JsonFieldWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Engine;

namespace {

// Gives every listed field a value other than the one it holds (lists get an element), so that a
// field the copy passes over shows as a difference.
class Changer final : public FieldVisitor {
 public:
  void Visit(std::string_view, bool& v) override { v = !v; }
  void Visit(std::string_view, std::int32_t& v) override { v += 3; }
  void Visit(std::string_view, float& v) override { v += 0.5f; }
  void Visit(std::string_view, double& v) override { v += 0.25; }
  void Visit(std::string_view, std::string& v) override { v += "~"; }
  void Visit(std::string_view, Vector2& v) override { v += Vector2(1, 2); }
  void Visit(std::string_view, Vector3& v) override { v += Vector3(1, 2, 3); }
  void Visit(std::string_view, Vector4& v) override { v += Vector4(1, 2, 3, 4); }
  void Visit(std::string_view, Quaternion& v) override { v = Quaternion(0.5f, 0.5f, 0.5f, 0.5f) * v; }
  void Visit(std::string_view, Color& v) override { v = Color{v.r * 0.5f, v.g * 0.25f, 0.125f, 0.75f}; }
  void VisitEnum(std::string_view, EnumAccess& e) override {
    for (const EnumEntry& entry : e.Info().entries)
      if (entry.value != e.Get()) return e.Set(entry.value);
  }
  // References point at the component's own object where the field's class allows.
  void VisitRef(std::string_view, RefAccess& r) override { r.SetFromObject(self_); }
  void VisitList(std::string_view, ListAccess& l) override {
    if (l.Resizable()) l.Resize(l.Size() + 1);
    for (std::size_t i = 0; i < l.Size(); ++i) l.VisitElement(i, *this);
  }
  void VisitRecord(std::string_view, RecordAccess& r) override { r.Fields(*this); }
  void VisitOpaque(std::string_view, OpaqueAccess&) override {}  // not copied, by design
  void VisitShared(std::string_view, SharedAccess& s) override { s.VisitTarget(*this); }

  GameObject* self_ = nullptr;
};

Json Written(Component& c) {
  Json out = Json::object();
  JsonFieldWriter writer(out);
  c.Fields(writer);
  return out;
}

}  // namespace

// A template or pool copy carries every listed field of every component type: nothing the copy
// passes over (an unhandled kind, a field the copier skips) is reset to its default.
TEST(EveryComponent, CopyCarriesEveryListedField) {
  World world;
  GameObject& from = world.CreateGameObject("from");
  GameObject& to = world.CreateGameObject("to");
  GameObject& plain = world.CreateGameObject("plain");
  for (GameObject* go : {&from, &to, &plain}) go->SetActive(false);  // no creation steps: fields only
  std::size_t checked = 0;
  for (auto& made : ComponentRegistry::CreateEach()) {
    Component& original = from.AddComponent(std::move(made));
    Component& copy = to.AddComponent(ComponentRegistry::CreateLike(original));
    Component& untouched = plain.AddComponent(ComponentRegistry::CreateLike(original));
    Changer changer;
    changer.self_ = &from;
    original.Fields(changer);
    FieldCopier().Copy(original, copy, Remap{});
    const std::string changed = Written(original).dump();
    EXPECT_EQ(changed, Written(copy).dump()) << original.FullClassName();
    if (!Written(original).empty()) {
      EXPECT_NE(changed, Written(untouched).dump()) << original.FullClassName() << ": the change reached no field";
    }
    ++checked;
  }
  EXPECT_GT(checked, 20u);
}
