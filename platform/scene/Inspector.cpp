/*
 * Runs console requests against live components. A dotted path is split and resolved to a
 * component plus the remaining parts; a selector then walks the component's fields and hands the
 * named one to a writer, a reader or a reference catcher, while method calls skip the selector.
 * Failures of the layers below that are caught here are rethrown as InspectorError. The split
 * parts are views into the caller's path text, so they must not outlive the call.
 */
#include "platform/scene/Inspector.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Methods.h"
#include "platform/core/World.h"
#include "platform/scene/FieldCopier.h"
#include "platform/scene/FieldSelector.h"
#include "platform/scene/JsonFieldReader.h"
#include "platform/scene/JsonFieldWriter.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/TemplateLibrary.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Engine {

namespace {

// Empty parts are kept, so "A..B" gives "A", "" and "B", and an empty path gives one empty part.
// Resolve depends on this to refuse such class and field names.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const auto dot = path.find('.', start);
    // For the last part dot is npos, and substr cuts the oversized length down to what is left.
    parts.push_back(path.substr(start, dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

std::string Join(const std::vector<std::string_view>& parts, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    if (i) out += '.';
    out += parts[i];
  }
  return out;
}

// Invalid UTF-8 in a string is written as the replacement character; the default handler would
// throw instead. The -1 keeps the output on one line.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Depth first, with the object itself before its children, so the first match in that order wins.
// The active flag is not looked at, and a destroyed child is skipped with everything below it.
GameObject* FindInSubtree(GameObject& go, std::string_view name) {
  if (go.name == name) return &go;
  for (Transform* child : go.transform().children())
    if (child->gameObject().IsAlive())
      if (GameObject* found = FindInSubtree(child->gameObject(), name)) return found;
  return nullptr;
}

// Console references: an object's name (an active one first), "/Root/Child" or "@Template".
class ConsoleRefResolver final : public RefResolver {
 public:
  explicit ConsoleRefResolver(World& world) : world_(world) {}
  GameObject* Resolve(std::string_view text, std::string& error) override {
    // Tested before the slash, so "@A/B" is looked up whole as a template name.
    if (text.starts_with('@')) {
      auto* library = world_.FindService<TemplateLibrary>();
      GameObject* p = library ? library->Find(text.substr(1)) : nullptr;
      if (!p) error = "unknown template '" + std::string(text.substr(1)) + "'";
      return p;
    }
    if (text.find('/') != std::string_view::npos) return FollowRootedPath(world_.RootObjects(), text, error);
    if (GameObject* go = world_.Find(text)) return go;
    // Reached when the world's own lookup finds nothing; this slower walk also covers inactive
    // objects.
    for (GameObject* root : world_.RootObjects())
      if (GameObject* go = FindInSubtree(*root, text)) return go;
    error = "no object named '" + std::string(text) + "'";
    return nullptr;
  }

 private:
  World& world_;
};

}  // namespace

struct Inspector::Target {
  Component* component;
  // Views into the path given to Resolve, valid while that text lives.
  std::vector<std::string_view> parts;  // class name (one or two parts), then field or method parts
  std::size_t first;                    // index of the first part after the class name
};

Inspector::Target Inspector::Resolve(std::string_view path) const {
  std::vector<std::string_view> parts = Split(path);
  if (parts.size() < 2 || parts[0].empty() || parts[1].empty())
    throw InspectorError("expected Class.Field, got '" + std::string(path) + "'");
  // The one-part reading wins: "A.B.C" means field B.C of class A if A has a live component, and
  // only otherwise field C of class A.B.
  if (Component* c = world_.FindObjectOfClass(parts[0])) return {c, parts, 1};
  // A namespace-qualified class: "NorrikLab.AdsManager.Field".
  if (parts.size() >= 3) {
    const std::string full = Join(parts, 2);
    Component* c = world_.FindObjectOfClass(parts[1]);
    // The lookup goes by short name, so the full name is compared to keep out a class of the same
    // name from another namespace.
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

// Reads the target of the one reference field handed to it.
class RefReader final : public FieldVisitor {
 public:
  void VisitRef(std::string_view, RefAccess& r) override {
    found = true;
    target = r.Get();
  }
  bool found = false;
  Object* target = nullptr;

 protected:
  void Unhandled(std::string_view, std::string_view) override {}  // a field of another kind: found stays false
};

}  // namespace

void Inspector::Select(const Target& t, FieldVisitor& leaf) const {
  FieldSelector selector(t.parts, t.first, leaf);
  t.component->Fields(selector);
  if (selector.found()) return;
  // Index of the first part that named nothing. For "Spawner.Patterns.9" with two items, first is
  // 1 and matched is 1, so part 2 is reported: "Spawner.Patterns has no part '9'".
  const std::size_t at = t.first + selector.matched();
  if (selector.matched() == 0)
    throw InspectorError("unknown field '" + std::string(t.parts[at]) + "' of " + std::string(t.component->ClassName()));
  throw InspectorError(Join(t.parts, at) + " has no part '" + std::string(t.parts[at]) + "'");
}

std::string Inspector::Get(std::string_view path) const {
  const Target t = Resolve(path);
  Json out = Json::object();
  JsonFieldWriter writer(out);
  Select(t, writer);
  return Dump(out.front());
}

void Inspector::Set(std::string_view path, std::string_view value) const {
  const Target t = Resolve(path);
  Json parsed = Json::parse(value, nullptr, false);
  // Lets a bare word stand for a string without quotes. 12 still parses as a number, so a string
  // field needs "12" in quotes.
  if (parsed.is_discarded()) parsed = std::string(value);
  // Wrapped in an object with one key, because the selector passes the path's last part as the
  // field name and the reader looks the value up under it.
  const Json named = {{std::string(t.parts.back()), std::move(parsed)}};
  ConsoleRefResolver refs(world_);
  const JsonFieldReader::Context context{"", &refs, '.'};
  // The path given here leaves out the last part, which the reader appends itself in its messages.
  JsonFieldReader reader(context, named, Join(t.parts, t.parts.size() - 1), t.component->ClassName());
  // A refused value must not leave a list half read: put every field back as it was.
  FieldCopier before;
  before.Record(*t.component);
  try {
    Select(t, reader);
  } catch (const SceneError& e) {
    // Replayed without a remap, so references return to their former targets. An unknown field
    // needs no undo: Select throws InspectorError before the reader has been handed anything.
    before.Replay(*t.component);
    throw InspectorError(e.what());
  }
}

std::string Inspector::Call(std::string_view path, std::optional<std::string_view> argument) const {
  const Target t = Resolve(path);
  // A method is named by exactly one part after the class, so nothing can be called on a record or
  // list item.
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
  RefReader reader;
  Select(t, reader);
  // Tells an empty reference, which returns nullptr, from a field of another kind, which throws.
  if (!reader.found) throw InspectorError(std::string(path) + " is not a reference field");
  return reader.target;
}

}  // namespace Engine
