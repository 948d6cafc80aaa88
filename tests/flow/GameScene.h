#pragma once
// The shipped game scene, loaded headless as the game loads it (templates, then
// assets/scene/game.json), over an in-memory preference store that a test may fill first.
#include "data/tables/TableManager.h"
#include "flow/CameraManager.h"
#include "flow/GameManager.h"
#include "flow/GameSingletons.h"
#include "flow/SoundManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/AssetsDir.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateLibrary.h"
#include "services/ads/AdsManager.h"
#include "services/pacing/NorrikInterstitialAdsController.h"
#include "tests/data/TableFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Baltrix::testing {

inline constexpr float Frame = 1.0f / 60.0f;

class GameScene : public ::testing::Test {
 protected:
  GameScene() {
    ResetSingletons();
    Engine::Debug::SetEcho(false);
    prefs_.MakeCurrent();
  }
  ~GameScene() override {
    world_.reset();
    ResetSingletons();
    Engine::Debug::SetEcho(true);
  }

  static void ResetSingletons() { ResetGameSingletons(); }

  // Loads the scene and runs the first frame, with its start steps.
  void Start() {
    const auto assets = Engine::FindAssetsDir();
    world_->Service<Engine::TemplateLibrary>().LoadDirectory(assets / "templates");
    Engine::LoadScene(*world_, assets / "scene" / "game.json");
    world_->Step(Frame);
  }
  // Drops the scene for a new, empty world.
  void NewWorld() {
    world_.reset();
    ResetSingletons();
    world_ = std::make_unique<Engine::World>();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(Frame);
  }

  Engine::World& world() { return *world_; }
  Engine::PrefsStore& prefs() { return prefs_; }
  GameManager& game() { return *GameManager::Instance(); }
  TableManager& tables() { return *TableManager::Instance(); }
  PlayerController& ball() { return *PlayerController::Instance(); }
  Engine::HeadlessAudioBackend& sounds() { return *world_->Service<Engine::AudioService>().headless(); }
  // Errors and warnings logged so far.
  std::vector<Engine::LogLine> Complaints() const {
    std::vector<Engine::LogLine> out;
    for (const auto& line : log_.Lines())
      if (line.level != Engine::LogLevel::Log) out.push_back(line);
    return out;
  }
  const Engine::LogCapture& log() const { return log_; }

  bool BallShown() {
    for (const auto& model : ball().PlayerBalls)
      if (model && model->activeSelf()) return true;
    return false;
  }
  // Live "Map" roots, after the end-of-frame destruction.
  int MapRoots() {
    int n = 0;
    for (Engine::GameObject* root : world_->RootObjects()) n += root->name == "Map" && !root->destroyed();
    return n;
  }

 private:
  Engine::PrefsStore prefs_;
  Engine::LogCapture log_;
  std::unique_ptr<Engine::World> world_ = std::make_unique<Engine::World>();
};

}  // namespace Baltrix::testing
