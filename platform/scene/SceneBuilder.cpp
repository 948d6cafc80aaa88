/*
 * Builds object trees in two passes over parsed JSON. BuildRoot() descends through BuildNode(),
 * which creates each object, sets its header values and attaches its components, queueing their
 * nodes in pending_. ReadFields() then works through that queue, when the objects that references
 * name exist, and ActivateRoots() switches on the roots that ask for it. The calls must come in
 * that order after Parse(), and Discard() takes the objects away again after a failure. Parsed
 * files stay in sources_ until the builder goes, because the queue points into their documents.
 */
#include "platform/scene/SceneBuilder.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

// The initial values are what an object gets for keys its file leaves out: a "transform" with just
// a position keeps rotation 0 and scale 1.
struct TransformValues {
  static constexpr std::string_view StaticClassName = "transform";
  Vector3 position{0, 0, 0};
  Vector3 rotation{0, 0, 0};  // Euler angles in degrees
  Vector3 scale{1, 1, 1};

  void Fields(FieldVisitor& v) {
    BALTRIX_FIELD(v, position);
    BALTRIX_FIELD(v, rotation);
    BALTRIX_FIELD(v, scale);
  }
};

// The keys of an object node other than its components and children.
struct NodeHeader {
  std::string name;
  std::string tag = "Untagged";
  std::int32_t layer = 0;
  bool active = true;
  TransformValues transform;

  void Fields(FieldVisitor& v) {
    BALTRIX_FIELD(v, name);
    BALTRIX_FIELD(v, tag);
    BALTRIX_FIELD(v, layer);
    BALTRIX_FIELD(v, active);
    BALTRIX_FIELD(v, transform);
  }
};

// Roots have depth 0, so 101 levels pass. Includes hand their depth on, so splitting a tree over
// files does not restart the count.
constexpr int kMaxDepth = 100;

// SceneError leaves an empty path out of its message; "/" makes a fault at the top of the document
// visible as such.
std::string Where(const std::string& path) { return path.empty() ? "/" : path; }

// References of one component: paths from its own object within its file, or "@Template".
class FileRefResolver final : public RefResolver {
 public:
  FileRefResolver(GameObject& self, const std::vector<GameObject*>& roots, const SceneBuilder::TemplateLookup& t)
      : self_(self), roots_(roots), templates_(t) {}

  GameObject* Resolve(std::string_view text, std::string& error) override {
    if (text.starts_with('@')) {
      // An empty std::function throws when called, so a builder without a lookup reports an
      // unknown template instead.
      GameObject* p = templates_ ? templates_(text.substr(1)) : nullptr;
      if (!p) error = "unknown template '" + std::string(text.substr(1)) + "'";
      return p;
    }
    if (text.starts_with('/')) return FollowRootedPath(roots_, text, error);
    return FollowPath(self_, text, TopOf(self_), error);
  }

 private:
  // The file's root above the component's object: paths stay inside the file.
  const GameObject* TopOf(GameObject& go) const {
    // Checks against the roots before climbing: a root may itself hang under the parent given to
    // BuildRoot(), and stopping just at a parentless object would let ".." leave the file. The top
    // object of a file included as a child is not in the list, so its paths can climb into the
    // including file.
    for (GameObject* at = &go;;) {
      if (std::find(roots_.begin(), roots_.end(), at) != roots_.end()) return at;
      Transform* parent = at->transform().parent();
      if (!parent) return at;
      at = &parent->gameObject();
    }
  }

  GameObject& self_;
  const std::vector<GameObject*>& roots_;
  const SceneBuilder::TemplateLookup& templates_;
};

}  // namespace

// Must keep its address: `scope`, `includedBy`, file_ and the pending entries point at it or into
// its document. That is why sources_ holds it by unique_ptr, which lets the vector grow without
// moving it.
struct SceneBuilder::Source {
  std::string file;
  Json document;
  std::vector<GameObject*> roots;
  // An included file shares the roots of the file that includes it, so rooted paths
  // ("/Canvas/...") mean the same in both; its own file name stays for messages.
  Source* scope = this;
  // Null for a file given to Parse(); Include() follows this chain to detect cycles.
  const Source* includedBy = nullptr;
};

SceneBuilder::SceneBuilder(World& world, TemplateLookup templates) : world_(world), templates_(std::move(templates)) {}

// Defined here because destroying sources_ needs the complete Source, which the header just
// declares.
SceneBuilder::~SceneBuilder() = default;

std::string SceneBuilder::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SceneError(file.string(), "", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sets file_, which BuildRoot() relies on. Included files go through ParseSource() directly and
// leave it alone.
const Json& SceneBuilder::Parse(std::string_view text, std::string file) {
  file_ = &ParseSource(text, std::move(file));
  return file_->document;
}

SceneBuilder::Source& SceneBuilder::ParseSource(std::string_view text, std::string file) {
  auto source = std::make_unique<Source>();
  source->file = std::move(file);
  try {
    source->document = Json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    std::string what = e.what();
    if (auto cut = what.find("] "); what.starts_with("[json.") && cut != std::string::npos) what.erase(0, cut + 2);
    throw SceneError(source->file, "", what);
  }
  // Added after parsing has succeeded, so a malformed file leaves no entry behind.
  sources_.push_back(std::move(source));
  return *sources_.back();
}

GameObject& SceneBuilder::BuildRoot(const Json& node, std::string path, Transform* parent) {
  // Not sources_.back(): an include in an earlier root added its file after the parsed one.
  return BuildNode(*file_, node, path, parent, 0);
}

SceneBuilder::Source& SceneBuilder::Include(Source& source, const Json& node, const std::string& path) {
  const std::string at = path + "/include";
  if (node.size() != 1) throw SceneError(source.file, Where(path), "an include has no other keys");
  // The const operator[] requires the key to exist; BuildNode() has checked that before calling.
  const Json& name = node["include"];
  if (!name.is_string() || name.get<std::string>().empty())
    throw SceneError(source.file, at, "expected a file name");
  // "screens/shop.json" included from "scenes/main.json" becomes "scenes/screens/shop.json"; an
  // absolute name replaces the folder altogether.
  const std::filesystem::path file = std::filesystem::path(source.file).parent_path() / name.get<std::string>();
  // Looks at the chain of including files, not at sources_, so one file may be included in several
  // places and is parsed anew for each. Normalizing makes "a/../b.json" equal to "b.json".
  for (const Source* s = &source; s; s = s->includedBy)
    if (std::filesystem::path(s->file).lexically_normal() == file.lexically_normal())
      throw SceneError(source.file, at, "'" + name.get<std::string>() + "' includes itself");
  std::string text;
  try {
    text = ReadFile(file);
  } catch (const SceneError&) {
    // Reported against the including file and its "include" key, where the wrong name stands.
    throw SceneError(source.file, at, "cannot read '" + file.string() + "'");
  }
  Source& included = ParseSource(text, file.string());
  // Copies the includer's scope, not its address, so a chain of includes shares the outermost
  // file's roots.
  included.scope = source.scope;
  included.includedBy = &source;
  return included;
}

GameObject& SceneBuilder::BuildNode(Source& source, const Json& node, const std::string& path, Transform* parent,
                                    int depth) {
  const bool root = depth == 0;
  // Far beyond any authored tree; a runaway file must not exhaust the stack.
  if (depth > kMaxDepth)
    throw SceneError(source.file, path, "objects nested more than " + std::to_string(kMaxDepth) + " deep");
  if (!node.is_object()) throw SceneError(source.file, Where(path), "expected an object");
  if (node.contains("include")) {
    Source& included = Include(source, node, path);
    // Paths restart at "" because they now refer to the included document. Parent and depth carry
    // over, so an include at depth 0 yields a root.
    return BuildNode(included, included.document, "", parent, depth);
  }
  if (!node.contains("name")) throw SceneError(source.file, Where(path), "missing \"name\"");
  NodeHeader h;
  const JsonFieldReader::Context context{source.file, nullptr, '/'};
  JsonFieldReader header(context, node, path, "object");
  h.Fields(header);
  // These two are read further down, after the object exists.
  header.RejectUnknownKeys({"components", "children"});
  if (h.layer < 0 || h.layer > 31) throw SceneError(source.file, path + "/layer", "expected a layer from 0 to 31");

  GameObject& go = world_.CreateGameObject(h.name, parent);
  if (root) {
    // Nothing has been added yet, so this only keeps the subtree from waking while it is built.
    go.SetActive(false);
    source.scope->roots.push_back(&go);
    // Recorded before components and children are built, so that Discard() finds the tree if one
    // of them throws.
    roots_.push_back({Ref<GameObject>(go), h.active});
  } else {
    // A child can take its state at once, since the inactive root above it holds it back.
    go.SetActive(h.active);
  }
  go.tag = h.tag;
  go.layer = h.layer;
  go.transform().SetLocalPosition(h.transform.position);
  go.transform().SetLocalEulerAngles(h.transform.rotation);
  go.transform().SetLocalScale(h.transform.scale);

  // Components are queued before the children are built, so ReadFields() handles a parent's
  // components ahead of its descendants'.
  if (auto it = node.find("components"); it != node.end()) BuildComponents(source, go, *it, path + "/components");
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) throw SceneError(source.file, path + "/children", "expected a list");
    for (std::size_t i = 0; i < it->size(); ++i)
      BuildNode(source, (*it)[i], path + "/children/" + std::to_string(i), &go.transform(), depth + 1);
  }
  return go;
}

void SceneBuilder::BuildComponents(Source& source, GameObject& go, const Json& list, const std::string& path) {
  if (!list.is_array()) throw SceneError(source.file, path, "expected a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& node = list[i];
    const std::string at = path + "/" + std::to_string(i);
    if (!node.is_object()) throw SceneError(source.file, at, "expected an object");
    auto type = node.find("type");
    if (type == node.end()) throw SceneError(source.file, at, "missing \"type\"");
    if (!type->is_string()) throw SceneError(source.file, at + "/type", "expected a string");
    const std::string name = type->get<std::string>();
    if (name == Transform::StaticClassName)
      throw SceneError(source.file, at + "/type", "every object has a Transform: give it as \"transform\"");
    // Null covers both an unknown and an ambiguous name; Find() tells them apart for the message.
    std::unique_ptr<Component> c = ComponentRegistry::Create(name);
    if (!c) {
      const bool ambiguous = ComponentRegistry::Find(name) == ComponentRegistry::Lookup::Ambiguous;
      throw SceneError(source.file, at + "/type",
                       ambiguous ? "component type '" + name + "' is ambiguous: give its namespace too"
                                 : "unknown component type '" + name + "'");
    }
    // Applied in this pass, before the component is attached, which is why ReadFields() tells the
    // reader to ignore "enabled".
    if (auto enabled = node.find("enabled"); enabled != node.end()) {
      if (!enabled->is_boolean()) throw SceneError(source.file, at + "/enabled", "expected true or false");
      c->SetEnabled(enabled->get<bool>());
    }
    pending_.push_back({&go.AddComponent(std::move(c)), &node, at, &source});
  }
}

// Call it after the last BuildRoot(): a reference to an object not yet built fails to resolve.
void SceneBuilder::ReadFields() {
  for (const Pending& p : pending_) {
    FileRefResolver refs(p.component->gameObject(), p.source->scope->roots, templates_);
    // A named variable, since the reader keeps a reference to it and not a copy.
    const JsonFieldReader::Context context{p.source->file, &refs, '/'};
    JsonFieldReader reader(context, *p.node, p.path, p.component->ClassName());
    p.component->Fields(reader);
    reader.RejectUnknownKeys({"type", "enabled"});
  }
  pending_.clear();
}

void SceneBuilder::ActivateRoots() {
  // Roots marked inactive in their file are left as they were built.
  for (const Root& r : roots_)
    if (r.object && r.active) r.object->SetActive(true);
}

void SceneBuilder::Discard() {
  for (const Root& r : roots_)
    if (r.object) world_.DestroyImmediate(r.object.get());
  roots_.clear();
  // The queue points at components of the destroyed objects, so it must not outlive them.
  pending_.clear();
}

}  // namespace Engine
