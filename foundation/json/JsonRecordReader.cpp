/*
 * Fills a record from parsed JSON: the record's field list calls a Visit overload for each field,
 * which finds the value, checks its type and range, and only then assigns it. A reader works
 * either on an object, looking values up by name, or on a single value that it returns whatever
 * name is asked for, as list elements need. Nested values get a reader of their own with a longer
 * path, so a Problem names the exact place. Readers only point into the document, which must
 * outlive them, and fields read before a Problem keep their new values.
 */
#include "foundation/json/JsonRecordReader.h"

#include "foundation/json/NumberText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace NorrikLab {

using nlohmann::json;

namespace {

// Null would end up as "an object", but Take filters it out before a value gets here.
std::string Describe(const json& v) {
  if (v.is_string()) return "the text " + v.dump();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number()) return "the number " + v.dump();
  if (v.is_array()) return "a list";
  return "an object";
}

}  // namespace

JsonRecordReader::JsonRecordReader(const json& object, std::string path) : object_(&object), path_(std::move(path)) {}

JsonRecordReader::JsonRecordReader(const json* single, std::string path) : single_(single), path_(std::move(path)) {}

// A null pointer means there is nothing to read, and callers then leave the field as it is. A
// missing key and an explicit JSON null are treated alike.
const json* JsonRecordReader::Take(std::string_view name) const {
  const json* v = single_;
  if (!v) {
    if (!object_->is_object()) return nullptr;
    auto it = object_->find(name);
    if (it == object_->end()) return nullptr;
    v = &*it;
  }
  return v->is_null() ? nullptr : v;
}

// "PRICE" under "Items[2]" gives "Items[2].PRICE". A single value's path is already complete, so
// the name is not added.
std::string JsonRecordReader::PathOf(std::string_view name) const {
  if (single_ || name.empty()) return path_;
  return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

double JsonRecordReader::Number(std::string_view name, const json& v) const {
  if (!v.is_number()) throw Problem(PathOf(name), "expected a number, found " + Describe(v));
  return v.get<double>();
}

void JsonRecordReader::Visit(std::string_view name, bool& value) {
  const json* v = Take(name);
  if (!v) return;
  if (v->is_boolean()) {
    value = v->get<bool>();
    return;
  }
  // The sheet converter writes flags as 0 and 1.
  if (v->is_number() && (v->get<double>() == 0 || v->get<double>() == 1)) {
    value = v->get<double>() == 1;
    return;
  }
  throw Problem(PathOf(name), "expected 0, 1, true or false, found " + Describe(*v));
}

void JsonRecordReader::Visit(std::string_view name, std::int32_t& value) {
  const json* v = Take(name);
  if (!v) return;
  if (v->is_number_integer()) {
    // Signed and unsigned values are widened before the comparison, so large ones cannot wrap into
    // range: 4294967297 is refused and does not become 1.
    const auto i = v->is_number_unsigned() ? static_cast<long double>(v->get<std::uint64_t>())
                                           : static_cast<long double>(v->get<std::int64_t>());
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
      throw Problem(PathOf(name), "the number " + v->dump() + " does not fit a 32-bit integer");
    value = static_cast<std::int32_t>(i);
    return;
  }
  // Numbers written with a fraction or exponent come here: 5.0 is accepted as 5, while 5.5 is
  // refused.
  const double d = Number(name, *v);
  if (d != std::trunc(d) || d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max())
    throw Problem(PathOf(name), "expected a 32-bit integer, found the number " + v->dump());
  value = static_cast<std::int32_t>(d);
}

void JsonRecordReader::Visit(std::string_view name, float& value) {
  const json* v = Take(name);
  if (!v) return;
  const double d = Number(name, *v);
  // Checked before the cast, as converting a double beyond the float range is undefined; 1e39 is
  // refused.
  if (std::fabs(d) > std::numeric_limits<float>::max())
    throw Problem(PathOf(name), "the number " + v->dump() + " is too large for a float");
  value = static_cast<float>(d);
}

void JsonRecordReader::Visit(std::string_view name, double& value) {
  if (const json* v = Take(name)) value = Number(name, *v);
}

void JsonRecordReader::Visit(std::string_view name, std::string& value) {
  const json* v = Take(name);
  if (!v) return;
  // Numbers are accepted too, so a text field whose value is a bare 12 reads as "12". Flags, lists
  // and objects are refused.
  if (v->is_string()) {
    value = v->get<std::string>();
  } else if (v->is_number_integer()) {
    value = v->dump();
  } else if (v->is_number()) {
    value = NumberText::FormatNumber(v->get<double>());
  } else {
    throw Problem(PathOf(name), "expected a text, found " + Describe(*v));
  }
}

// Reads N named parts into consecutive floats. A part that is missing keeps what out already
// holds, so {"y": 2} read over (1, 5, 3) gives (1, 2, 3); callers therefore pass current values
// in, not zeros.
template <std::size_t N>
void JsonRecordReader::Components(std::string_view name, float* out, const char* const (&keys)[N]) const {
  const json* v = Take(name);
  if (!v) return;
  if (!v->is_object()) throw Problem(PathOf(name), "expected an object with " + std::string(keys[0]) + ", found " + Describe(*v));
  JsonRecordReader parts(*v, PathOf(name));
  for (std::size_t i = 0; i < N; ++i) parts.Visit(keys[i], out[i]);
}

void JsonRecordReader::Visit(std::string_view name, Engine::Vector2& value) {
  static constexpr const char* keys[] = {"x", "y"};
  // Writing through the address of the first component needs the components to lie side by side in
  // the order of the keys.
  Components(name, &value[0], keys);
}
void JsonRecordReader::Visit(std::string_view name, Engine::Vector3& value) {
  static constexpr const char* keys[] = {"x", "y", "z"};
  Components(name, &value[0], keys);
}
void JsonRecordReader::Visit(std::string_view name, Engine::Vector4& value) {
  static constexpr const char* keys[] = {"x", "y", "z", "w"};
  Components(name, &value[0], keys);
}
void JsonRecordReader::Visit(std::string_view name, Engine::Color& value) {
  static constexpr const char* keys[] = {"r", "g", "b", "a"};
  float rgba[4] = {value.r, value.g, value.b, value.a};
  Components(name, rgba, keys);
  value = Engine::Color{rgba[0], rgba[1], rgba[2], rgba[3]};
}
void JsonRecordReader::Visit(std::string_view name, Engine::Quaternion& value) {
  static constexpr const char* keys[] = {"x", "y", "z", "w"};
  float xyzw[4] = {value.x, value.y, value.z, value.w};
  Components(name, xyzw, keys);
  // The constructor takes w first, while the keys put it last in the array.
  value = Engine::Quaternion(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
}

void JsonRecordReader::VisitEnum(std::string_view name, Engine::EnumAccess& value) {
  const json* v = Take(name);
  if (!v) return;
  const Engine::EnumInfo& info = value.Info();
  if (v->is_string()) {
    // A text must match an entry's name. A number goes through the int32 overload below, with its
    // range checks, and is not looked up among the entries.
    const Engine::EnumEntry* e = info.Find(std::string_view(v->get_ref<const std::string&>()));
    if (!e) throw Problem(PathOf(name), "no " + std::string(info.typeName) + " is named " + v->dump());
    value.Set(e->value);
    return;
  }
  std::int32_t number = 0;
  Visit(name, number);
  value.Set(number);
}

void JsonRecordReader::VisitList(std::string_view name, Engine::ListAccess& value) {
  const json* v = Take(name);
  if (!v) return;
  if (!v->is_array()) throw Problem(PathOf(name), "expected a list, found " + Describe(*v));
  // A resizable list takes the JSON list's length, even zero. A fixed one may get fewer values
  // than it has room for: three values for four places leave the fourth untouched.
  if (value.Resizable()) {
    value.Resize(v->size());
  } else if (v->size() > value.Size()) {
    throw Problem(PathOf(name), "at most " + std::to_string(value.Size()) + " values fit, found " + std::to_string(v->size()));
  }
  const std::string path = PathOf(name);
  for (std::size_t i = 0; i < v->size(); ++i) {
    // Passing an address picks the single-value constructor, so the element is read directly
    // whatever name it is visited by. A null element is left as it stood after the resize.
    JsonRecordReader element(&(*v)[i], path + "[" + std::to_string(i) + "]");
    value.VisitElement(i, element);
  }
}

void JsonRecordReader::VisitRecord(std::string_view name, Engine::RecordAccess& value) {
  const json* v = Take(name);
  if (!v) return;
  if (!v->is_object()) throw Problem(PathOf(name), "expected an object, found " + Describe(*v));
  JsonRecordReader fields(*v, PathOf(name));
  value.Fields(fields);
}

void JsonRecordReader::VisitShared(std::string_view name, Engine::SharedAccess& value) {
  const json* v = Take(name);
  // Without a target to fill, the value is skipped without an error, whatever its type.
  if (!v || !value.HasTarget()) return;
  JsonRecordReader target(v, PathOf(name));
  value.VisitTarget(target);
}

}  // namespace NorrikLab
