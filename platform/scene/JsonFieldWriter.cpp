/*
 * Each visit assigns one JSON value to the place Slot() picks: a member of the object being
 * written, or the writer's single value. Lists, records and shared values open a nested
 * JsonFieldWriter on a part of that value and hand it back to the visited access object, so
 * nesting in the data becomes recursion here. Nothing is buffered: the caller's JSON is changed as
 * the fields are visited.
 */
#include "platform/scene/JsonFieldWriter.h"

#include "platform/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>

namespace Engine {

namespace {

// The shortest decimal that reads back as the same float (0.1f prints as 0.1, not 0.100000001).
double ShortestDecimal(float f) {
  char buf[32];
  // One byte is held back for the terminator strtod needs, since to_chars writes none.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, f);
  if (ec != std::errc()) return f;
  *end = '\0';
  return std::strtod(buf, nullptr);
}

Json Floats(std::initializer_list<float> values) {
  Json a = Json::array();
  for (float f : values) a.push_back(ShortestDecimal(f));
  return a;
}

// An exact entry wins, even for flags. Otherwise flags are split: with A=1, B=2, C=4, the value 5
// gives "A|C", while 9 leaves bit 8 unnamed and is written as the number "9".
std::string EnumText(const EnumInfo& info, int value) {
  if (const EnumEntry* e = info.Find(value)) return std::string(e->name);
  if (!info.flags) return std::to_string(value);
  std::string out;
  int rest = value;
  for (const auto& e : info.entries) {
    if (e.value == 0 || (value & e.value) != e.value) continue;
    if (!out.empty()) out += '|';
    out += e.name;
    rest &= ~e.value;
  }
  return rest == 0 ? out : std::to_string(value);
}

}  // namespace

// The reference holds until the next member is added to the same object, as ordered_json may then
// move its members.
Json& JsonFieldWriter::Slot(std::string_view name) { return single_ ? out_ : out_[std::string(name)]; }

void JsonFieldWriter::Visit(std::string_view name, bool& value) { Slot(name) = value; }
void JsonFieldWriter::Visit(std::string_view name, std::int32_t& value) { Slot(name) = value; }
void JsonFieldWriter::Visit(std::string_view name, float& value) { Slot(name) = ShortestDecimal(value); }
void JsonFieldWriter::Visit(std::string_view name, double& value) { Slot(name) = value; }
void JsonFieldWriter::Visit(std::string_view name, std::string& value) { Slot(name) = value; }
void JsonFieldWriter::Visit(std::string_view name, Vector2& v) { Slot(name) = Floats({v.x, v.y}); }
void JsonFieldWriter::Visit(std::string_view name, Vector3& v) { Slot(name) = Floats({v.x, v.y, v.z}); }
void JsonFieldWriter::Visit(std::string_view name, Vector4& v) { Slot(name) = Floats({v.x, v.y, v.z, v.w}); }
void JsonFieldWriter::Visit(std::string_view name, Quaternion& q) { Slot(name) = Floats({q.x, q.y, q.z, q.w}); }
void JsonFieldWriter::Visit(std::string_view name, Color& c) { Slot(name) = Floats({c.r, c.g, c.b, c.a}); }

void JsonFieldWriter::VisitEnum(std::string_view name, EnumAccess& value) {
  Slot(name) = EnumText(value.Info(), value.Get());
}

void JsonFieldWriter::VisitRef(std::string_view name, RefAccess& value) {
  Object* target = value.Get();
  const GameObject* go = dynamic_cast<GameObject*>(target);
  if (auto* c = dynamic_cast<Component*>(target)) go = &c->gameObject();
  Slot(name) = go ? Json(go->name) : Json(nullptr);
}

void JsonFieldWriter::VisitList(std::string_view name, ListAccess& value) {
  Json& list = Slot(name);
  list = Json::array();
  for (std::size_t i = 0; i < value.Size(); ++i) {
    // The element needs a place before it can be written; a later push_back may move it, so the
    // writer lives for one turn.
    list.push_back(nullptr);
    JsonFieldWriter element(list.back(), true);
    value.VisitElement(i, element);
  }
}

void JsonFieldWriter::VisitRecord(std::string_view name, RecordAccess& value) {
  Json& record = Slot(name);
  // Set first, so that a record without fields comes out as {} and not null.
  record = Json::object();
  JsonFieldWriter fields(record);
  value.Fields(fields);
}

void JsonFieldWriter::VisitOpaque(std::string_view name, OpaqueAccess&) { Slot(name) = nullptr; }

void JsonFieldWriter::VisitShared(std::string_view name, SharedAccess& value) {
  Json& slot = Slot(name);
  // Stays null if VisitTarget() visits nothing.
  slot = nullptr;
  JsonFieldWriter target(slot, true);
  value.VisitTarget(target);
}

}  // namespace Engine
