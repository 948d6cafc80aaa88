#pragma once
// The game scene loaded headless from the shipped assets, started up to the title state, with
// the class-wide singleton slots reset around it; for benchmarks that play the real game.
#include <memory>

#include "data/tables/TableManager.h"
#include "flow/CameraManager.h"
#include "flow/GameManager.h"
#include "flow/GameSingletons.h"
#include "flow/SoundManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/AssetsDir.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateLibrary.h"

namespace Baltrix::bench {

struct HeadlessGame {
  Engine::PrefsStore prefs;
  std::unique_ptr<Engine::World> world;

  HeadlessGame() {
    Engine::Debug::SetEcho(false);
    prefs.MakeCurrent();
    ResetGameSingletons();
    world = std::make_unique<Engine::World>();
    const auto assets = Engine::FindAssetsDir();
    world->Service<Engine::TemplateLibrary>().LoadDirectory(assets / "templates");
    Engine::LoadScene(*world, assets / "scene" / "game.json");
    world->Step(1.0f / 60.0f);
  }
  ~HeadlessGame() {
    world.reset();
    ResetGameSingletons();
  }
};

}  // namespace Baltrix::bench
