#include "tools/solver/SolverGame.h"

#include "data/tables/TableManager.h"
#include "flow/CameraManager.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/AssetsDir.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateLibrary.h"
#include "flow/GameSingletons.h"

#include <cmath>
#include <stdexcept>

namespace Baltrix::Levels {

namespace {

constexpr std::uint32_t kSeed = 1;

constexpr float kDegrees = 3.14159265358979f / 180.0f;

}  // namespace

SolverGame::SolverGame(std::optional<MapDeployInfo> layouts) : layouts_(std::move(layouts)) {
  Engine::Debug::SetEcho(false);
  prefs_.MakeCurrent();
  Load();
}

void SolverGame::Load() {
  world_.reset();
  ResetGameSingletons();
  world_ = std::make_unique<Engine::World>();
  const auto assets = Engine::FindAssetsDir();
  world_->Service<Engine::TemplateLibrary>().LoadDirectory(assets / "templates");
  Engine::LoadScene(*world_, assets / "scene" / "game.json");
  world_->Step(SolverFrame);
  if (!GameManager::Instance() || !PlayerController::Instance() || !TableManager::Instance())
    throw std::runtime_error("the game scene did not start");
  if (layouts_) TableManager::Instance()->MapData = *layouts_;
}

SolverGame::~SolverGame() {
  world_.reset();
  ResetGameSingletons();
}

int SolverGame::StageCount() const {
  return static_cast<int>(TableManager::Instance()->MapData.StageDeployList.size());
}

Engine::Vector3 SolverGame::FinishPosition() const {
  const StageData& layout = TableManager::Instance()->MapData.StageDeployList.at(
      static_cast<std::size_t>(GameManager::Instance()->SelectedStage));
  for (const ObjectData& piece : layout.ObjectDeployList)
    if (piece.Name == "Finish_Point") return piece.Position;
  return {0, 0, 0};
}

void SolverGame::Step() {
  world_->Step(SolverFrame);
  ++framesStepped_;
}

Outcome SolverGame::Play(int stage, const std::vector<Launch>& launches, int maxFrames) {
  // A round that ended leaves its ending and result screens behind: start from a fresh game.
  if (roundEnded_) Load();
  roundEnded_ = false;
  GameManager& game = *GameManager::Instance();
  PlayerController& ball = *PlayerController::Instance();
  world_->Service<Engine::GameRandom>().Seed(kSeed);
  world_->time.timeScale = 1;
  game.SelectedStage = stage;
  game.OnGameStartSetting();
  if (!game.IsPlaying) throw std::runtime_error("stage " + std::to_string(stage) + " cannot be built");
  Outcome out;
  std::size_t next = 0;
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (next < launches.size() && launches[next].frame == frame) {
      const float h = launches[next].heading * kDegrees;
      ball.OnStartMove({std::sin(h), 0, std::cos(h)});
      ++next;
    }
    Step();
    out.frames = frame + 1;
    out.position = ball.transform().position();
    if (!game.IsPlaying) {
      out.result = game.IsVictory ? Outcome::Won : Outcome::Lost;
      roundEnded_ = true;
      return out;
    }
    if (next == launches.size() && !ball.MoveSwitch) {
      out.result = Outcome::Resting;
      return out;
    }
  }
  out.result = Outcome::TimedOut;
  return out;
}

}  // namespace Baltrix::Levels
