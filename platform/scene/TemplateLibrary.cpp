/*
 * Turns template JSON into prototypes held in a second, private world and hands them out by name.
 * LoadDirectory and LoadText both reduce their input to a list of files for Load, which keeps the
 * whole batch or none of it. One SceneBuilder serves the batch and looks template names up through
 * Find, so it sees earlier batches as well as its own.
 */
#include "platform/scene/TemplateLibrary.h"

#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneError.h"

#include <algorithm>

namespace Engine {

TemplateLibrary::TemplateLibrary(World& owner) : owner_(owner) {
  World* wasCurrent = World::Current();
  prototypes_ = std::make_unique<World>();
  // A new world makes itself current; the game's world stays the one in charge.
  if (wasCurrent) wasCurrent->MakeCurrent();
  prototypes_->Service<PrototypeWorld>().home = &owner_;
  shelf_ = &prototypes_->CreateGameObject("Templates");
  shelf_->SetActive(false);
}

TemplateLibrary::~TemplateLibrary() = default;

void TemplateLibrary::LoadDirectory(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) throw SceneError(dir.string(), "", "no such folder");
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") paths.push_back(entry.path());
  // Directory iteration has no defined order; sorting makes the build order, and the fault met
  // first, repeatable.
  std::sort(paths.begin(), paths.end());
  std::vector<File> files;
  for (const auto& p : paths) files.push_back({p.stem().string(), SceneBuilder::ReadFile(p), p.string()});
  Load(files);
}

void TemplateLibrary::LoadText(std::string name, std::string_view text, std::string file) {
  Load({{std::move(name), std::string(text), std::move(file)}});
}

void TemplateLibrary::Load(const std::vector<File>& files) {
  SceneBuilder builder(*prototypes_, [this](std::string_view name) { return Find(name); });
  std::vector<std::string> added;
  try {
    for (const File& f : files) {
      // Names register as the loop goes, so this catches a clash with an earlier batch and one
      // within this batch.
      if (Find(f.name)) throw SceneError(f.label, "", "a template named '" + f.name + "' is already loaded");
      GameObject& root = builder.BuildRoot(builder.Parse(f.text, f.label), "", &shelf_->transform());
      byName_[f.name] = Ref<GameObject>(root);
      added.push_back(f.name);
    }
    // Fields wait until every file has its root in byName_: A may refer to "@B" although B is
    // built after it.
    builder.ReadFields();
    builder.ActivateRoots();  // under the inactive shelf: this only sets each root's own flag
  } catch (...) {
    // Only this batch's names go; templates of earlier loads stay.
    for (const auto& name : added) byName_.erase(name);
    builder.Discard();
    throw;
  }
}

GameObject* TemplateLibrary::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second.get();
}

GameObject& TemplateLibrary::Get(std::string_view name) const {
  if (GameObject* p = Find(name)) return *p;
  throw SceneError("", "", "unknown template '" + std::string(name) + "'");
}

}  // namespace Engine
