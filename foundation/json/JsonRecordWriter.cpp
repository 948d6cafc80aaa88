/*
 * Turns a record into a JSON tree field by field: a Visit converts one value and stores it in the
 * place that Slot picks. Lists, nested records and shared targets are written by a second writer
 * into a local value, which is then moved into the parent's slot. A writer keeps only a reference
 * to the caller's JSON value, so that value must outlive it.
 */
#include "foundation/json/JsonRecordWriter.h"

#include "foundation/json/NumberText.h"

#include <nlohmann/json.hpp>

namespace NorrikLab {

using nlohmann::ordered_json;

namespace {

ordered_json Components(std::initializer_list<std::pair<const char*, float>> parts) {
  ordered_json out = ordered_json::object();
  // 0.1f is stored as 0.1; plain widening would store 0.10000000149011612.
  for (const auto& [key, value] : parts) out[key] = NumberText::FloatToDouble(value);
  return out;
}

}  // namespace

JsonRecordWriter::JsonRecordWriter(ordered_json& out, bool single) : out_(out), single_(single) {
  // A record that writes no field still gives {} instead of null. A single writer leaves the value
  // as it is until a visit assigns it.
  if (!single_) out_ = ordered_json::object();
}

// A single writer ignores the name, so a second visit would overwrite the first. Otherwise a new
// name is appended as a key, and a repeated name replaces the value in its old position.
ordered_json& JsonRecordWriter::Slot(std::string_view name) { return single_ ? out_ : out_[std::string(name)]; }

void JsonRecordWriter::Visit(std::string_view name, bool& value) { Slot(name) = value; }
void JsonRecordWriter::Visit(std::string_view name, std::int32_t& value) { Slot(name) = value; }
void JsonRecordWriter::Visit(std::string_view name, float& value) { Slot(name) = NumberText::FloatToDouble(value); }
void JsonRecordWriter::Visit(std::string_view name, double& value) { Slot(name) = value; }
void JsonRecordWriter::Visit(std::string_view name, std::string& value) { Slot(name) = value; }
void JsonRecordWriter::Visit(std::string_view name, Engine::Vector2& v) {
  Slot(name) = Components({{"x", v.x}, {"y", v.y}});
}
void JsonRecordWriter::Visit(std::string_view name, Engine::Vector3& v) {
  Slot(name) = Components({{"x", v.x}, {"y", v.y}, {"z", v.z}});
}
void JsonRecordWriter::Visit(std::string_view name, Engine::Vector4& v) {
  Slot(name) = Components({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
}
void JsonRecordWriter::Visit(std::string_view name, Engine::Quaternion& q) {
  Slot(name) = Components({{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
}
void JsonRecordWriter::Visit(std::string_view name, Engine::Color& c) {
  Slot(name) = Components({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}
void JsonRecordWriter::VisitEnum(std::string_view name, Engine::EnumAccess& value) { Slot(name) = value.Get(); }

void JsonRecordWriter::VisitList(std::string_view name, Engine::ListAccess& value) {
  ordered_json array = ordered_json::array();
  for (std::size_t i = 0; i < value.Size(); ++i) {
    // Starts as null and stays null when the element's visit writes nothing, as for a reference,
    // so later elements keep their index.
    ordered_json element;
    JsonRecordWriter writer(element, true);
    value.VisitElement(i, writer);
    array.push_back(std::move(element));
  }
  Slot(name) = std::move(array);
}

void JsonRecordWriter::VisitRecord(std::string_view name, Engine::RecordAccess& value) {
  ordered_json object;
  JsonRecordWriter writer(object);
  value.Fields(writer);
  Slot(name) = std::move(object);
}

void JsonRecordWriter::VisitShared(std::string_view name, Engine::SharedAccess& value) {
  ordered_json target;  // null when nothing is shared
  // A single writer puts the target directly under the field's name, with no object around it.
  JsonRecordWriter writer(target, true);
  value.VisitTarget(writer);
  Slot(name) = std::move(target);
}

}  // namespace NorrikLab
