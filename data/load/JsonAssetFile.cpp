/*
 * Turns JSON text into a record and a record into JSON text, both by walking the record's own
 * field list with a visitor. Reading goes in a fixed order: syntax, version, the fields with
 * unknown keys refused, then a second walk for missing fields; a fault found on the way is thrown
 * as a DataLoadError with its file and path. The record is filled in place, so after a failure it
 * may be partly changed.
 */
#include "data/load/JsonAssetFile.h"

#include "data/load/DataLoadError.h"
#include "platform/scene/JsonFieldReader.h"
#include "platform/scene/JsonFieldWriter.h"

#include <nlohmann/json.hpp>

namespace Baltrix {

namespace {

using Engine::Json;

// Walks a record's field list beside the JSON it was read from and fails at the first field the
// JSON leaves out (the reader keeps defaults for those, which would hide a damaged file).
class MissingFieldCheck final : public Engine::FieldVisitor {
 public:
  // Keeps references to the file name and the JSON, so both must outlive the check. With element
  // set, the value is itself a list item and the path already names it.
  MissingFieldCheck(const std::string& file, const Json& value, std::string path, bool element)
      : file_(file), value_(value), path_(std::move(path)), element_(element) {}

  void Visit(std::string_view name, bool&) override { Require(name); }
  void Visit(std::string_view name, std::int32_t&) override { Require(name); }
  void Visit(std::string_view name, float&) override { Require(name); }
  void Visit(std::string_view name, double&) override { Require(name); }
  void Visit(std::string_view name, std::string&) override { Require(name); }
  void Visit(std::string_view name, Engine::Vector2&) override { Require(name); }
  void Visit(std::string_view name, Engine::Vector3&) override { Require(name); }
  void Visit(std::string_view name, Engine::Vector4&) override { Require(name); }
  void Visit(std::string_view name, Engine::Quaternion&) override { Require(name); }
  void Visit(std::string_view name, Engine::Color&) override { Require(name); }
  void VisitEnum(std::string_view name, Engine::EnumAccess&) override { Require(name); }
  void VisitRef(std::string_view name, Engine::RefAccess&) override { Require(name); }
  // Opaque fields are let through, so leaving one out is not reported here.
  void VisitOpaque(std::string_view, Engine::OpaqueAccess&) override {}

  void VisitList(std::string_view name, Engine::ListAccess& list) override {
    const Json& items = Require(name);
    const std::string path = PathOf(name);
    // Goes by the list the reader has filled; the second bound keeps the index inside the JSON
    // array.
    for (std::size_t i = 0; i < list.Size() && i < items.size(); ++i) {
      MissingFieldCheck element(file_, items[i], path + "/" + std::to_string(i), true);
      list.VisitElement(i, element);
    }
  }
  void VisitRecord(std::string_view name, Engine::RecordAccess& record) override {
    // Names are looked up again inside a record, even one that is a list item: a missing Name in
    // item 3 of /List is reported as /List/3/Name.
    MissingFieldCheck fields(file_, Require(name), PathOf(name), false);
    record.Fields(fields);
  }

 private:
  const Json& Require(std::string_view name) {
    // A list item has no key of its own, so the name the list passes is ignored.
    if (element_) return value_;
    auto it = value_.find(name);
    if (it == value_.end()) throw DataLoadError(file_, PathOf(name), "missing");
    return *it;
  }
  std::string PathOf(std::string_view name) const { return element_ ? path_ : path_ + "/" + std::string(name); }

  const std::string& file_;
  const Json& value_;
  std::string path_;
  bool element_;
};

// One line, with a space after each comma and colon.
std::string Inline(const Json& value) {
  if (!value.is_structured()) return value.dump();
  const bool object = value.is_object();
  std::string out = object ? "{" : "[";
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (it != value.begin()) out += ", ";
    // Dumping the key as a JSON string gives it its quotes and escapes.
    if (object) out += Json(it.key()).dump() + ": ";
    out += Inline(*it);
  }
  return out + (object ? "}" : "]");
}

// Arrays and objects whose one-line form is short stay on one line.
void Format(const Json& value, std::size_t indent, std::string& out) {
  constexpr std::size_t kLineWidth = 120;
  std::string line = Inline(value);
  // At indent 4 a form of 116 characters stays whole and one of 117 is split. The key before the
  // value is not counted, and a plain value is never split, however long.
  if (!value.is_structured() || value.empty() || line.size() + indent <= kLineWidth) {
    out += line;
    return;
  }
  const std::string pad(indent + 2, ' ');
  const bool object = value.is_object();
  out += object ? "{\n" : "[\n";
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (it != value.begin()) out += ",\n";
    out += pad;
    if (object) out += Json(it.key()).dump() + ": ";
    Format(*it, indent + 2, out);
  }
  out += '\n';
  out.append(indent, ' ');
  out += object ? '}' : ']';
}

}  // namespace

void ReadJsonAsset(std::string_view text, const std::string& file, int version, Engine::RecordAccess& asset) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw DataLoadError(file, "", std::string("not valid JSON: ") + e.what());
  }
  if (!json.is_object()) throw DataLoadError(file, "", "expected a JSON object");
  const auto v = json.find("version");
  // A version written as "1" or 1.0 is not an integer and is refused like a missing one.
  if (v == json.end() || !v->is_number_integer())
    throw DataLoadError(file, "/version", "missing (this game reads version " + std::to_string(version) + ")");
  // Checked before the fields, so a file of another version is reported as such and not by some
  // field it lacks.
  if (v->get<std::int64_t>() != version)
    throw DataLoadError(file, "/version",
                        v->dump() + " is not supported (this game reads version " + std::to_string(version) + ")");
  try {
    const Engine::JsonFieldReader::Context context{file, nullptr, '/'};
    Engine::JsonFieldReader reader(context, json, "", asset.TypeName());
    asset.Fields(reader);
    // The version is no field of the record, so it has to be allowed by name.
    reader.RejectUnknownKeys({"version"});
  } catch (const DataLoadError&) {
    // DataLoadError is itself a SceneError, so it must be caught first to pass unchanged; the
    // handler below turns the reader's other errors into the type callers expect.
    throw;
  } catch (const Engine::SceneError& e) {
    throw DataLoadError(e.file(), e.path(), e.message());
  }
  // Must follow the reader: it sizes its walk by the filled lists and relies on the JSON having
  // the shapes the reader accepted.
  MissingFieldCheck check(file, json, "", false);
  asset.Fields(check);
}

std::string WriteJsonAsset(Engine::RecordAccess& asset, int version) {
  Json json = Json::object();
  // Stored beside the record's fields at the top level, where ReadJsonAsset looks for it.
  json["version"] = version;
  Engine::JsonFieldWriter writer(json);
  asset.Fields(writer);
  std::string out;
  Format(json, 0, out);
  return out + "\n";
}

}  // namespace Baltrix
