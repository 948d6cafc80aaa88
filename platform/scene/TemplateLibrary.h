#pragma once
// The templates ("prefabs") of a world: every assets/templates/*.json, each named after its file
// (Turret.json is "Turret"), built once as a prototype. Prototypes live inactive in a world of
// their own, so they never wake, update or show up in finds; fields such as
// Template_WallBreakEffect point at them ("@WallBreakEffect" in files) and Instantiate copies
// them into the owning world.
#include "platform/core/World.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class TemplateLibrary final : public WorldService {
 public:
  explicit TemplateLibrary(World& owner);
  ~TemplateLibrary() override;

  // Loads every *.json of the folder, in name order; templates may name each other with "@".
  // On any fault (SceneError) none of the folder's templates is kept.
  void LoadDirectory(const std::filesystem::path& dir);
  // One template from JSON text; `file` names it in messages.
  void LoadText(std::string name, std::string_view text, std::string file);

  GameObject* Find(std::string_view name) const;
  // Like Find, but a missing template is an error naming it.
  GameObject& Get(std::string_view name) const;
  World& owner() const { return owner_; }

 private:
  struct File {
    std::string name;
    std::string text;
    std::string label;
  };
  void Load(const std::vector<File>& files);

  World& owner_;
  std::unique_ptr<World> prototypes_;
  GameObject* shelf_ = nullptr;  // the inactive parent of every prototype
  std::unordered_map<std::string, Ref<GameObject>> byName_;
};

// Present in a world that holds prototypes: copies made without a parent go to `home`.
struct PrototypeWorld final : WorldService {
  explicit PrototypeWorld(World&) {}
  World* home = nullptr;
};

}  // namespace Engine
