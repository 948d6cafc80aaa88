#include "platform/scene/Inspector.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Methods.h"
#include "platform/core/World.h"
#include "platform/scene/JsonFieldReader.h"
#include "platform/scene/JsonFieldWriter.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/TemplateLibrary.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <functional>
#include <vector>

namespace Engine {

namespace {

std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const auto dot = path.find('.', start);
    parts.push_back(path.substr(start, dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

std::string Join(const std::vector<std::string_view>& parts, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += (i ? "." : "") + std::string(parts[i]);
  return out;
}

std::optional<std::size_t> Index(std::string_view text) {
  std::size_t i = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return i;
}

std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

GameObject* FindAnyByName(const std::vector<GameObject*>& objects, std::string_view name) {
  for (GameObject* go : objects) {
    if (go->name == name) return go;
    std::vector<GameObject*> children;
    for (Transform* t : go->transform().children())
      if (t->gameObject().IsAlive()) children.push_back(&t->gameObject());
    if (GameObject* found = FindAnyByName(children, name)) return found;
  }
  return nullptr;
}

// Console references: an object's name (an active one first), "/Root/Child" or "@Template".
class ConsoleRefResolver final : public RefResolver {
 public:
  explicit ConsoleRefResolver(World& world) : world_(world) {}
  GameObject* Resolve(std::string_view text, std::string& error) override {
    if (text.starts_with('@')) {
      auto* library = world_.FindService<TemplateLibrary>();
      GameObject* p = library ? library->Find(text.substr(1)) : nullptr;
      if (!p) error = "unknown template '" + std::string(text.substr(1)) + "'";
      return p;
    }
    if (text.find('/') != std::string_view::npos) return FollowRootedPath(world_.RootObjects(), text, error);
    if (GameObject* go = world_.Find(text)) return go;
    if (GameObject* go = FindAnyByName(world_.RootObjects(), text)) return go;
    error = "no object named '" + std::string(text) + "'";
    return nullptr;
  }

 private:
  World& world_;
};

// Walks a field path to a reference field and reads its target.
class RefFinder final : public FieldVisitor {
 public:
  RefFinder(const std::vector<std::string_view>& parts, std::size_t at, bool element = false)
      : parts_(parts), at_(at), element_(element) {}
  bool found = false;
  Object* target = nullptr;

  void VisitRef(std::string_view name, RefAccess& r) override {
    if (!Match(name) || at_ + 1 != parts_.size()) return;
    found = true;
    target = r.Get();
  }
  void VisitRecord(std::string_view name, RecordAccess& r) override {
    if (!Match(name) || at_ + 1 >= parts_.size()) return;
    RefFinder inner(parts_, at_ + 1);
    r.Fields(inner);
    Take(inner);
  }
  void VisitList(std::string_view name, ListAccess& l) override {
    if (!Match(name) || at_ + 1 >= parts_.size()) return;
    const auto i = Index(parts_[at_ + 1]);
    if (!i || *i >= l.Size()) return;
    RefFinder inner(parts_, at_ + 1, true);
    l.VisitElement(*i, inner);
    Take(inner);
  }

 private:
  bool Match(std::string_view name) const { return !found && (element_ || name == parts_[at_]); }
  void Take(const RefFinder& inner) {
    found = inner.found;
    target = inner.target;
  }
  const std::vector<std::string_view>& parts_;
  std::size_t at_;
  bool element_;
};

}  // namespace

struct Inspector::Target {
  Component* component;
  std::vector<std::string_view> parts;  // class name (one or two parts), then field or method parts
  std::size_t first;                    // index of the first part after the class name
};

Inspector::Target Inspector::Resolve(std::string_view path) const {
  std::vector<std::string_view> parts = Split(path);
  if (parts.size() < 2 || parts[0].empty() || parts[1].empty())
    throw InspectorError("expected Class.Field, got '" + std::string(path) + "'");
  if (Component* c = world_.FindObjectOfClass(parts[0])) return {c, parts, 1};
  // A namespace-qualified class: "NorrikLab.AdsManager.Field".
  if (parts.size() >= 3) {
    const std::string full = Join(parts, 2);
    Component* c = world_.FindObjectOfClass(parts[1]);
    if (c && c->FullClassName() == full) return {c, parts, 2};
    if (ComponentRegistry::Find(full) != ComponentRegistry::Lookup::Unknown)
      throw InspectorError("no active " + full + " in the scene");
  }
  const std::string name(parts[0]);
  if (ComponentRegistry::Find(name) == ComponentRegistry::Lookup::Unknown)
    throw InspectorError("unknown class '" + name + "'");
  throw InspectorError("no active " + name + " in the scene");
}

namespace {

// The JSON of every field of `c`, and the value at parts[first...] inside it.
const Json& ValueAt(const Json& fields, const std::vector<std::string_view>& parts, std::size_t first,
                    std::string_view className) {
  const Json* at = &fields;
  for (std::size_t i = first; i < parts.size(); ++i) {
    const std::string part(parts[i]);
    if (at->is_object() && at->contains(part)) {
      at = &(*at)[part];
    } else if (const auto index = Index(part); at->is_array() && index && *index < at->size()) {
      at = &(*at)[*index];
    } else if (i == first) {
      throw InspectorError("unknown field '" + part + "' of " + std::string(className));
    } else {
      throw InspectorError(Join(parts, i) + " has no part '" + part + "'");
    }
  }
  return *at;
}

Json FieldsOf(Component& c) {
  Json fields = Json::object();
  JsonFieldWriter writer(fields);
  c.Fields(writer);
  return fields;
}

}  // namespace

std::string Inspector::Get(std::string_view path) const {
  const Target t = Resolve(path);
  return Dump(ValueAt(FieldsOf(*t.component), t.parts, t.first, t.component->ClassName()));
}

void Inspector::Set(std::string_view path, std::string_view value) const {
  const Target t = Resolve(path);
  const Json fields = FieldsOf(*t.component);
  ValueAt(fields, t.parts, t.first, t.component->ClassName());
  // Only records may be entered: a list is set whole.
  const Json* at = &fields;
  for (std::size_t i = t.first; i + 1 < t.parts.size(); ++i) {
    at = &(*at)[std::string(t.parts[i])];
    if (!at->is_object()) throw InspectorError(Join(t.parts, i + 1) + " is set as a whole, not item by item");
  }
  Json parsed = Json::parse(value, nullptr, false);
  if (parsed.is_discarded()) parsed = std::string(value);
  // {"Record": {"Sub": value}}: the reader sets just what is named.
  for (std::size_t i = t.parts.size(); i-- > t.first;) parsed = Json{{std::string(t.parts[i]), std::move(parsed)}};
  ConsoleRefResolver refs(world_);
  const JsonFieldReader::Context context{"", &refs, '.'};
  try {
    JsonFieldReader reader(context, parsed, Join(t.parts, t.first), t.component->ClassName());
    t.component->Fields(reader);
  } catch (const SceneError& e) {
    throw InspectorError(e.what());
  }
}

std::string Inspector::Call(std::string_view path, std::optional<std::string_view> argument) const {
  const Target t = Resolve(path);
  if (t.first + 1 != t.parts.size()) throw InspectorError("expected Class.Method, got '" + std::string(path) + "'");
  MethodValue result;
  try {
    result = CallMethod(*t.component, t.parts[t.first], argument);
  } catch (const MethodError& e) {
    throw InspectorError(e.what());
  }
  if (std::holds_alternative<std::monostate>(result)) return "null";
  // Through the field writer, so results print exactly like fields.
  Json out = Json::object();
  JsonFieldWriter writer(out);
  std::visit(
      [&](auto v) {
        if constexpr (!std::is_same_v<decltype(v), std::monostate>) writer.Visit("result", v);
      },
      result);
  return Dump(out["result"]);
}

Object* Inspector::Reference(std::string_view path) const {
  const Target t = Resolve(path);
  ValueAt(FieldsOf(*t.component), t.parts, t.first, t.component->ClassName());
  RefFinder finder(t.parts, t.first);
  t.component->Fields(finder);
  if (!finder.found) throw InspectorError(std::string(path) + " is not a reference field");
  return finder.target;
}

}  // namespace Engine
