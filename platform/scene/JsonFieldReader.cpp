/*
 * Fills fields from JSON as a visitor over a field list. A field whose key is absent keeps its
 * value; one that is present must have the right kind and range, or a SceneError naming the file
 * and the field's path is thrown. Lists, records and shared values are read by nested readers that
 * carry the path on. A reader over an object remembers the keys it has served so that leftovers
 * can be reported afterwards, while one over a single value returns that value for whatever name
 * is asked.
 */
#include "platform/scene/JsonFieldReader.h"

#include "platform/core/Ref.h"
#include "platform/scene/SceneError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(const std::string& s, Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  float c[4] = {0, 0, 0, 1};
  // Seven characters give three passes and nine give four, so alpha stays 1 in the short form.
  // "#FF8000" becomes 1, 128/255 (about 0.502) and 0.
  for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    const int hi = HexDigit(s[1 + 2 * i]), lo = HexDigit(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  // Written only once every digit has been accepted, so a bad string leaves the colour alone.
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

std::string EnumNames(const EnumInfo& info) {
  std::string names;
  for (const auto& e : info.entries) {
    if (!names.empty()) names += ", ";
    names += e.name;
  }
  return names;
}

// Compared as a double before any narrowing, since converting a value beyond the float range is
// undefined. NaN and infinity give false as well.
bool InFloatRange(double d) { return std::abs(d) <= std::numeric_limits<float>::max(); }

// Fills `out` from an array of `n` numbers a float holds; false when the value is not one.
bool FloatArray(const Json& v, std::size_t n, float* out) {
  // A wrong length returns before anything is written, which lets callers try 3 and then 4 on the
  // same buffer.
  if (!v.is_array() || v.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!v[i].is_number() || !InFloatRange(v[i].get<double>())) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}

// The text of a number for a message, in its shortest form (100, -1, 1e+39).
std::string NumberText(double d) {
  // The shortest form of a double takes at most 24 characters, so 32 are enough.
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, ec == std::errc() ? end : buf);
}

}  // namespace

JsonFieldReader::JsonFieldReader(const Context& context, const Json& object, std::string path,
                                 std::string_view typeName)
    : context_(context), object_(&object), path_(std::move(path)), typeName_(typeName) {}

JsonFieldReader::JsonFieldReader(const Context& context, const Json& value, std::string path)
    : context_(context), single_(&value), path_(std::move(path)) {}

// Call it after the fields have been visited, since that is what fills taken_; earlier, every key
// not in `ignored` would be refused. A reader over a single value has no keys to check.
void JsonFieldReader::RejectUnknownKeys(std::initializer_list<std::string_view> ignored) const {
  if (!object_) return;
  for (const auto& [key, value] : object_->items()) {
    const auto known = [&key = key](std::string_view k) { return k == key; };
    if (std::none_of(taken_.begin(), taken_.end(), known) && std::none_of(ignored.begin(), ignored.end(), known))
      Fail(key, "unknown field '" + key + "' of " + std::string(typeName_));
  }
}

// nullptr means the key is absent and the field is to be left alone. A JSON null is a present
// value, so most kinds of field refuse it. The key counts as taken before its value is checked.
const Json* JsonFieldReader::Take(std::string_view name) {
  if (single_) return single_;
  auto it = object_->find(name);
  if (it == object_->end()) return nullptr;
  taken_.push_back(name);
  return &*it;
}

std::string JsonFieldReader::PathOf(std::string_view name) const {
  // A single value was given its full path when its reader was made, so the name adds nothing.
  if (single_) return path_;
  return path_ + context_.separator + std::string(name);
}

// Always throws, so callers go on after it as if the check had passed.
void JsonFieldReader::Fail(std::string_view name, const std::string& message) const {
  throw SceneError(context_.file, PathOf(name), message);
}

double JsonFieldReader::Number(std::string_view name, const Json& v) const {
  if (!v.is_number()) Fail(name, "expected a number");
  const double d = v.get<double>();
  // NaN answers false to both comparisons in VisitRanged and would pass as within range without
  // this test.
  if (!std::isfinite(d)) Fail(name, "expected a finite number");
  return d;
}

// An array of numbers is refused for its first item past the float range, by name.
void JsonFieldReader::CheckFloatItems(std::string_view name, const Json& v) const {
  // Runs ahead of FloatArray, whose plain false would be reported as a wrong shape. [1, 1e39, 0]
  // gives "item 1 (1e+39) is out of range for a float". Items that are not numbers are left for
  // the shape check.
  if (!v.is_array()) return;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i].is_number() && !InFloatRange(v[i].get<double>()))
      Fail(name, "item " + std::to_string(i) + " (" + NumberText(v[i].get<double>()) + ") is out of range for a float");
}

void JsonFieldReader::Visit(std::string_view name, bool& value) {
  const Json* v = Take(name);
  if (!v) return;
  if (!v->is_boolean()) Fail(name, "expected true or false");
  value = v->get<bool>();
}

void JsonFieldReader::Visit(std::string_view name, std::int32_t& value) {
  const Json* v = Take(name);
  if (!v) return;
  // Reading a non-number as a double would throw the JSON library's own error, so it gets a
  // fraction that the next test refuses. 3.0 is accepted as 3, and 3.5 is not.
  const double d = v->is_number() ? v->get<double>() : 0.5;
  if (!v->is_number() || d != std::trunc(d)) Fail(name, "expected an integer");
  // A double holds both limits exactly, so 2147483647 passes and 2147483648 is refused.
  if (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max())
    Fail(name, "out of range for a 32-bit integer");
  value = v->is_number_integer() ? static_cast<std::int32_t>(v->get<std::int64_t>()) : static_cast<std::int32_t>(d);
}

void JsonFieldReader::Visit(std::string_view name, float& value) {
  const Json* v = Take(name);
  if (!v) return;
  const double d = Number(name, *v);
  if (!InFloatRange(d)) Fail(name, "out of range for a float");
  value = static_cast<float>(d);
}

void JsonFieldReader::VisitRanged(std::string_view name, float& value, FloatRange range) {
  const Json* v = Take(name);
  if (!v) return;
  const double d = Number(name, *v);
  // Both ends of the range are allowed.
  if (d < range.min || d > range.max)
    Fail(name, "must be from " + NumberText(range.min) + " to " + NumberText(range.max) + ", not " + NumberText(d));
  value = static_cast<float>(d);
}

void JsonFieldReader::Visit(std::string_view name, double& value) {
  if (const Json* v = Take(name)) value = Number(name, *v);
}

void JsonFieldReader::Visit(std::string_view name, std::string& value) {
  const Json* v = Take(name);
  if (!v) return;
  if (!v->is_string()) Fail(name, "expected a string");
  value = v->get<std::string>();
}

void JsonFieldReader::Visit(std::string_view name, Vector2& value) {
  const Json* v = Take(name);
  if (!v) return;
  CheckFloatItems(name, *v);
  // Filling through &value.x needs the components to lie one after another as floats, starting
  // with x; the larger vectors depend on the same layout.
  if (!FloatArray(*v, 2, &value.x)) Fail(name, "expected [x,y]");
}

void JsonFieldReader::Visit(std::string_view name, Vector3& value) {
  const Json* v = Take(name);
  if (!v) return;
  CheckFloatItems(name, *v);
  if (!FloatArray(*v, 3, &value.x)) Fail(name, "expected [x,y,z]");
}

void JsonFieldReader::Visit(std::string_view name, Vector4& value) {
  const Json* v = Take(name);
  if (!v) return;
  CheckFloatItems(name, *v);
  if (!FloatArray(*v, 4, &value.x)) Fail(name, "expected [x,y,z,w]");
}

void JsonFieldReader::Visit(std::string_view name, Quaternion& value) {
  const Json* v = Take(name);
  if (!v) return;
  CheckFloatItems(name, *v);
  float f[4];
  // The length decides the meaning: three numbers are Euler angles, four are a quaternion. JSON
  // puts w last but the constructor takes it first, so [0,0,0,1] becomes Quaternion(1, 0, 0, 0),
  // the identity.
  if (FloatArray(*v, 3, f))
    value = Euler({f[0], f[1], f[2]});
  else if (FloatArray(*v, 4, f))
    value = Quaternion(f[3], f[0], f[1], f[2]);
  else
    Fail(name, "expected Euler angles [x,y,z] or a quaternion [x,y,z,w]");
}

void JsonFieldReader::Visit(std::string_view name, Color& value) {
  const Json* v = Take(name);
  if (!v) return;
  CheckFloatItems(name, *v);
  // Alpha starts at 1, so [1,0,0] is an opaque red.
  float f[4] = {0, 0, 0, 1};
  if (FloatArray(*v, 3, f) || FloatArray(*v, 4, f))
    value = {f[0], f[1], f[2], f[3]};
  else if (!v->is_string() || !ParseHexColor(v->get<std::string>(), value))
    Fail(name, "expected [r,g,b,a] or \"#RRGGBB\"");
}

void JsonFieldReader::VisitEnum(std::string_view name, EnumAccess& value) {
  const Json* v = Take(name);
  if (!v) return;
  const EnumInfo& info = value.Info();
  // A flags type takes any number that fits an int, as a combination need not have an entry of its
  // own; other types need an entry with that value. A refused number falls through to the message
  // at the end.
  if (v->is_number_integer()) {
    const auto n = v->get<std::int64_t>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() &&
        (info.flags || info.Find(static_cast<int>(n)))) {
      value.Set(static_cast<int>(n));
      return;
    }
  } else if (v->is_string()) {
    // Flags combine names with '|'.
    const std::string text = v->get<std::string>();
    int bits = 0;
    bool ok = !text.empty();
    // For flags "A|B" the passes cover 0 to 1 and 2 to 3, then start is 4 and the loop ends. The
    // <= gives a trailing '|' one more pass with an empty name, so "A|" is not quietly read as
    // "A". Without flags the whole text is one name.
    for (std::size_t start = 0; ok && start <= text.size();) {
      std::size_t end = info.flags ? text.find('|', start) : std::string::npos;
      if (end == std::string::npos) end = text.size();
      const EnumEntry* e = info.Find(std::string_view(text).substr(start, end - start));
      ok = e != nullptr;
      if (e) bits |= e->value;
      start = end + 1;
    }
    if (ok) {
      // Set only after every name was found, so one unknown name leaves the field unchanged.
      value.Set(bits);
      return;
    }
  }
  Fail(name, "expected one of " + EnumNames(info));
}

void JsonFieldReader::VisitRef(std::string_view name, RefAccess& value) {
  const Json* v = Take(name);
  if (!v) return;
  if (v->is_null()) {
    value.Reset();
    return;
  }
  if (!v->is_string()) Fail(name, "expected a reference (a path or \"@Template\") or null");
  if (!context_.refs) Fail(name, "references cannot be set here");
  const std::string text = v->get<std::string>();
  std::string error;
  GameObject* target = context_.refs->Resolve(text, error);
  if (!target) Fail(name, error);
  // The object exists but offers nothing of the type this field refers to.
  if (!value.SetFromObject(target))
    Fail(name, "'" + text + "' has no " + std::string(value.TargetType()));
}

void JsonFieldReader::VisitList(std::string_view name, ListAccess& value) {
  const Json* v = Take(name);
  if (!v) return;
  if (!v->is_array()) Fail(name, "expected a list");
  // Has to come before the items, which are read into existing places. A list of fixed size must
  // be given in full. If a later item is refused, the new size and earlier items stay, which is
  // why Inspector::Set records the fields first.
  if (value.Resizable())
    value.Resize(v->size());
  else if (v->size() != value.Size())
    Fail(name, "expected " + std::to_string(value.Size()) + " items");
  const std::string path = PathOf(name);
  for (std::size_t i = 0; i < v->size(); ++i) {
    // Items have no names, so the index goes into the path, as in "Patterns.0" with a dot as
    // separator.
    JsonFieldReader element(context_, (*v)[i], path + context_.separator + std::to_string(i));
    value.VisitElement(i, element);
  }
}

void JsonFieldReader::VisitRecord(std::string_view name, RecordAccess& value) {
  const Json* v = Take(name);
  if (!v) return;
  if (!v->is_object()) Fail(name, "expected an object");
  JsonFieldReader fields(context_, *v, PathOf(name), value.TypeName());
  value.Fields(fields);
  // The nested reader keeps its own list of taken keys, so a misspelt key is reported with the
  // record's path and type. The record's own check follows, when all its given fields are in
  // place.
  fields.RejectUnknownKeys();
  if (const auto problem = value.LoadProblem()) fields.Fail(problem->field, problem->message);
}

void JsonFieldReader::VisitShared(std::string_view name, SharedAccess& value) {
  const Json* v = Take(name);
  if (!v) return;
  // Null for an empty pointer is accepted and changes nothing; any other value is refused, because
  // no pointee is created here.
  if (!value.HasTarget()) {
    if (!v->is_null()) Fail(name, "is empty: there is nothing to set");
    return;
  }
  // Keeps the field's own path, so the pointer adds no level to messages.
  JsonFieldReader target(context_, *v, PathOf(name));
  value.VisitTarget(target);
}

void JsonFieldReader::VisitOpaque(std::string_view name, OpaqueAccess&) {
  // Refused only when the key is present; leaving such a field out is fine.
  if (Take(name)) Fail(name, "cannot be given as text (a dictionary, set or callback)");
}

}  // namespace Engine
