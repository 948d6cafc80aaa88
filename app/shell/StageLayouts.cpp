/*
 * Swaps the stage layouts by editing the scene before it is loaded, then checks the result
 * afterwards. SceneWithLayouts rewrites the parsed JSON and hands back new text; once that scene
 * is loaded, CheckLayoutsFitStages asks the live TableManager for its layouts and compares their
 * number with its stages. The calls must keep that order, as the check needs the instance the
 * scene creates.
 */
#include "app/shell/StageLayouts.h"

#include "data/tables/TableManager.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Baltrix::App {

namespace {

bool IsTableManager(const nlohmann::json& component) {
  const auto type = component.find("type");
  return type != component.end() && type->is_string() &&
         (*type == "Baltrix.TableManager" || *type == "TableManager");
}

// Points every TableManager in the object tree at the file; the number of them found.
int Redirect(nlohmann::json& object, const std::string& file) {
  // Counts this object's own matches, then adds those of its children at any depth; the caller
  // takes a total of 0 as an error.
  int found = 0;
  if (const auto components = object.find("components"); components != object.end() && components->is_array())
    for (auto& component : *components)
      if (component.is_object() && IsTableManager(component)) {
        // Replaces the file the scene names, or adds the key when it has none.
        component["MapDataFile"] = file;
        ++found;
      }
  if (const auto children = object.find("children"); children != object.end() && children->is_array())
    for (auto& child : *children)
      if (child.is_object()) found += Redirect(child, file);
  return found;
}

std::string Named(const std::filesystem::path& layouts) { return "--layouts " + layouts.string() + ": "; }

}  // namespace

std::string SceneWithLayouts(std::string_view sceneText, const std::filesystem::path& sceneFile,
                             const std::filesystem::path& layouts) {
  if (!std::filesystem::is_regular_file(layouts)) throw std::runtime_error(Named(layouts) + "no such file");
  // With exceptions off, malformed text gives a discarded value, which the test below sends back
  // unchanged.
  nlohmann::json scene = nlohmann::json::parse(sceneText, nullptr, false);
  const auto objects = scene.is_object() ? scene.find("objects") : scene.end();
  if (scene.is_discarded() || objects == scene.end() || !objects->is_array()) return std::string(sceneText);
  int found = 0;
  for (auto& object : *objects)
    if (object.is_object()) found += Redirect(object, std::filesystem::absolute(layouts).string());
  if (found == 0)
    throw std::runtime_error(Named(layouts) + "the scene " + sceneFile.string() + " has no TableManager to read it");
  return scene.dump();
}

void CheckLayoutsFitStages(const std::filesystem::path& layouts) {
  const TableManager* tables = TableManager::Instance();
  if (!tables) throw std::runtime_error(Named(layouts) + "the scene's TableManager did not start");
  const std::size_t count = tables->Maps().StageDeployList.size();
  const std::size_t stages = tables->StageList ? tables->StageList->size() : 0;
  if (count == 0) throw std::runtime_error(Named(layouts) + "holds no stage layout");
  // Fewer layouts than stages pass: with 10 stages, 8 layouts are accepted and 12 throw.
  if (count > stages)
    throw std::runtime_error(Named(layouts) + "holds " + std::to_string(count) + " stage layouts, but the stage table has " +
                             std::to_string(stages) + " stages");
}

}  // namespace Baltrix::App
