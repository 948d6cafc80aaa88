/*
 * Loads a scene into a world by checking the document's outer keys and then driving a SceneBuilder
 * through its passes. The builder is local, so the parsed text goes when loading ends while the
 * objects stay in the world.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/core/World.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/TemplateLibrary.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {
constexpr int kSceneVersion = 1;
}  // namespace

void LoadScene(World& world, const std::filesystem::path& file) {
  LoadSceneText(world, SceneBuilder::ReadFile(file), file.string());
}

void LoadSceneText(World& world, std::string_view text, std::string file) {
  // The library is looked up for each "@Name", so a scene without such references loads in a world
  // that has none.
  SceneBuilder builder(world, [&world](std::string_view name) -> GameObject* {
    auto* library = world.FindService<TemplateLibrary>();
    return library ? library->Find(name) : nullptr;
  });
  const Json& doc = builder.Parse(text, file);
  if (!doc.is_object()) throw SceneError(file, "/", "expected an object with \"objects\"");
  for (const auto& [key, value] : doc.items())
    if (key != "version" && key != "objects") throw SceneError(file, "/" + key, "unknown key '" + key + "'");
  // The version may be left out; if given, it must be an integer in range.
  if (auto v = doc.find("version"); v != doc.end() && (!v->is_number_integer() || v->get<std::int64_t>() < 1 || v->get<std::int64_t>() > kSceneVersion))
    throw SceneError(file, "/version", "expected a version from 1 to " + std::to_string(kSceneVersion));
  auto objects = doc.find("objects");
  if (objects == doc.end()) throw SceneError(file, "/", "missing \"objects\"");
  if (!objects->is_array()) throw SceneError(file, "/objects", "expected a list");
  // Earlier faults need no Discard(), as no object exists yet.
  try {
    for (std::size_t i = 0; i < objects->size(); ++i) builder.BuildRoot((*objects)[i], "/objects/" + std::to_string(i));
    builder.ReadFields();
  } catch (...) {
    builder.Discard();
    throw;
  }
  builder.ActivateRoots();
}

}  // namespace Engine
