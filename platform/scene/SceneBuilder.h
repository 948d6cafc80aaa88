#pragma once
// Builds object trees from scene and template files in two passes: first every object and
// component (each root held inactive), then every field, so that a reference may name any object
// of the file, before or after it. Creation steps run only when the caller activates the roots.
// Any fault throws SceneError naming the file and JSON path; Discard() then removes what was
// built, so a bad file leaves nothing half made. Wherever an object may stand, {"include":
// "screens/shop.json"} builds the one object of that file (a path relative to the including file)
// as if it were written there.
#include "platform/core/Ref.h"
#include "platform/scene/JsonFieldReader.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Component;
class Transform;
class World;

class SceneBuilder {
 public:
  // Finds the prototype that "@Name" names; nullptr when there is none.
  using TemplateLookup = std::function<GameObject*(std::string_view name)>;

  SceneBuilder(World& world, TemplateLookup templates);
  ~SceneBuilder();

  // A file's whole text; SceneError when it cannot be read.
  static std::string ReadFile(const std::filesystem::path& file);

  // Parses one file's text (kept until the builder goes); `file` names it in messages.
  const Json& Parse(std::string_view text, std::string file);
  // Pass one for a root object of the last parsed file: `node` lies in that document at
  // `path` ("" for the whole document). The root is made inactive; its "active" value is kept
  // for ActivateRoots().
  GameObject& BuildRoot(const Json& node, std::string path, Transform* parent = nullptr);
  // Pass two: every component's fields, references included.
  void ReadFields();
  // Gives each root, in build order, the active state its file asks for.
  void ActivateRoots();
  // Removes every object built so far.
  void Discard();

 private:
  struct Source;
  struct Pending {
    Component* component;
    const Json* node;
    std::string path;
    Source* source;
  };
  struct Root {
    Ref<GameObject> object;
    bool active;
  };

  Source& ParseSource(std::string_view text, std::string file);
  // `depth` 0 is a root of the file.
  GameObject& BuildNode(Source& source, const Json& node, const std::string& path, Transform* parent, int depth);
  // Reads the file that {"include": "name"} names, relative to the including file.
  Source& Include(Source& source, const Json& node, const std::string& path);
  void BuildComponents(Source& source, GameObject& go, const Json& list, const std::string& path);

  World& world_;
  TemplateLookup templates_;
  std::vector<std::unique_ptr<Source>> sources_;
  Source* file_ = nullptr;  // the file Parse() read last, whose roots BuildRoot builds
  std::vector<Pending> pending_;
  std::vector<Root> roots_;
};

}  // namespace Engine
