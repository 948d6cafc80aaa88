#include "app/shell/StartScene.h"

#include "app/shell/StageLayouts.h"

#include "platform/core/Log.h"
#include "platform/scene/AssetsDir.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateLibrary.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Baltrix::App {

namespace fs = std::filesystem;

void LoadStartScene(Engine::World& world, const Options& options) {
  std::optional<fs::path> assets;
  try {
    assets = Engine::FindAssetsDir(options.assetsDir);
  } catch (const std::runtime_error& e) {
    // A folder named on the command line must exist; a searched one may be missing while a
    // scene of its own is given.
    if (!options.assetsDir.empty() || options.scene.empty()) throw;
  }
  if (assets && fs::is_directory(*assets / "templates"))
    world.Service<Engine::TemplateLibrary>().LoadDirectory(*assets / "templates");
  fs::path scene = options.scene;
  if (scene.empty()) {
    scene = *assets / "scene" / "game.json";
    if (!fs::exists(scene)) {
      if (!options.layouts.empty())
        throw std::runtime_error("--layouts needs a game scene, and there is none at " + scene.string());
      Engine::Debug::Log("no game scene at " + scene.string() + ": the world starts empty");
      return;
    }
  }
  if (options.layouts.empty()) {
    Engine::LoadScene(world, scene);
    return;
  }
  std::ifstream in(scene, std::ios::binary);
  // An unreadable scene is left to the loader, which names the file.
  if (!in) {
    Engine::LoadScene(world, scene);
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  Engine::LoadSceneText(world, SceneWithLayouts(text.str(), scene, options.layouts), scene.string());
  CheckLayoutsFitStages(options.layouts);
}

}  // namespace Baltrix::App
