#include "tools/solver/SolverGame.h"

#include "data/tables/TableManager.h"
#include "flow/CameraManager.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/replay/ReplayService.h"
#include "gameplay/obstacles/ObstacleController_Turret.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/render/ParticleEffect.h"
#include "platform/input/InputService.h"
#include "platform/input/Joystick.h"
#include "platform/scene/AssetsDir.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateLibrary.h"
#include "flow/GameSingletons.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Baltrix::Levels {

namespace {

constexpr std::uint32_t kSeed = 1;

constexpr float kDegrees = 3.14159265358979f / 180.0f;

float FourDecimals(float v) { return std::round(v * 10000.0f) / 10000.0f; }

}  // namespace

Engine::Vector2 AimInput(float heading) {
  const float h = heading * kDegrees;
  return {FourDecimals(std::sin(h)), FourDecimals(std::cos(h))};
}

SolverGame::SolverGame(std::optional<MapDeployInfo> layouts, bool recordReplays)
    : layouts_(std::move(layouts)), recordReplays_(recordReplays) {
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
  if (layouts_) TableManager::Instance()->Maps() = *layouts_;
  // The rounds played here are nobody's attempts: recording them (a hash of the stage's layout
  // as it is built, the state every half second) would cost more than playing them.
  world_->Service<ReplayService>().recordAttempts = recordReplays_;
  // A new ball's first two seconds of movement are protected (the revive's power mode, as its
  // clock starts at zero): a proof must not lean on that, as only the first stage of a session
  // has it.
  PlayerController::Instance()->PowerModeAccumTime = PlayerController::PowerModeDuration;
}

SolverGame::~SolverGame() {
  world_.reset();
  ResetGameSingletons();
}

int SolverGame::StageCount() const {
  return static_cast<int>(TableManager::Instance()->Maps().StageDeployList.size());
}

Engine::Vector3 SolverGame::FinishPosition() const {
  const StageData& layout = TableManager::Instance()->Maps().StageDeployList.at(
      static_cast<std::size_t>(GameManager::Instance()->SelectedStage));
  for (const ObjectData& piece : layout.ObjectDeployList)
    if (piece.Name == "Finish_Point") return piece.Position;
  return {0, 0, 0};
}

namespace {

template <class T>
void DestroyPooled(Engine::World& world, PoolManager::Queues<T>& queues) {
  for (auto& [name, queue] : queues)
    for (Engine::Ref<T>& copy : queue)
      if (T* c = copy.get()) world.DestroyImmediate(&c->gameObject());
  queues.clear();
}

}  // namespace

void SolverGame::CutEndingShort() {
  // The ending routine is what would open the result screens a second later; the finish effect
  // it would put away is put away here.
  Engine::StopAllRoutines(*GameManager::Instance());
  if (Engine::ParticleEffect* finish = PlayerController::Instance()->Effect_Finish.get()) finish->gameObject().SetActive(false);
  // The pool hands its copies out as they were left; a fresh game has none.
  PoolManager& pool = *PoolManager::Instance();
  pool.ReleaseAllPooledObject();
  DestroyPooled(*world_, pool.PooledProjectileDict);
  DestroyPooled(*world_, pool.PooledObstacleDic);
  DestroyPooled(*world_, pool.PooledEffectDic);
}

void SolverGame::Step() {
  world_->Step(SolverFrame);
  ++framesStepped_;
}

bool AimSchedule::Before(SolverGame& game, int frame) {
  if (done()) return false;
  const Launch& launch = launches_[next_];
  const int into = frame - launch.frame;
  if (into >= AimFrames || (into > 0 && !fingerDown_)) throw std::invalid_argument("launches closer together than the aiming gesture");
  if (into < 0) return false;
  game.Aim(into, launch.heading);
  fingerDown_ = into < AimFrames - 1;
  if (fingerDown_) return false;
  ++next_;
  return true;
}

void SolverGame::Aim(int step, float heading) {
  // The scene's active joystick, looked up once per load (a search of every object is dearer
  // than the frame it aims in).
  Engine::Joystick* joystick = joystick_.get();
  if (!joystick || !joystick->isActiveAndEnabled()) {
    joystick = nullptr;
    for (auto* j : world_->FindObjectsOfType<Engine::Joystick>())
      if (j->isActiveAndEnabled()) {
        joystick = j;
        break;
      }
    joystick_ = Engine::Ref(joystick);
  }
  if (!joystick) throw std::runtime_error("the game scene has no active joystick to aim with");
  auto& input = world_->Service<Engine::InputService>();
  const Engine::Vector2 centre = joystick->backgroundPosition;
  if (step == 0)
    input.PointerDown(Engine::MousePointerId, centre);
  else if (step == 1)
    input.PointerMove(Engine::MousePointerId, centre + AimInput(heading) * joystick->radius());
  else
    input.PointerUp(Engine::MousePointerId, centre + AimInput(heading) * joystick->radius());
}

Outcome SolverGame::Play(int stage, const std::vector<Launch>& launches, int maxFrames, std::vector<Bounce>* bounces) {
  // A round that ended leaves its ending and result screens behind.
  if (roundEnded_) {
    if (freshAfterEnd)
      Load();
    else
      CutEndingShort();
  }
  roundEnded_ = false;
  GameManager& game = *GameManager::Instance();
  PlayerController& ball = *PlayerController::Instance();
  world_->Service<Engine::GameRandom>().Seed(kSeed);
  world_->time.timeScale = 1;
  game.SelectedStage = stage;
  game.OnGameStartSetting();
  if (!game.IsPlaying) throw std::runtime_error("stage " + std::to_string(stage) + " cannot be built");
  if (turretHeadTurn != 0)
    for (auto* turret : world_->FindObjectsOfType<ObstacleController_Turret>())
      if (Engine::Transform* head = turret->RotateTarget.get()) {
        const Engine::Vector3 e = head->eulerAngles();
        head->SetEulerAngles({e.x, e.y + turretHeadTurn, e.z});
      }
  if (bounces) bounces->clear();
  Outcome out;
  out.closest = std::numeric_limits<float>::max();
  const Engine::Vector3 finish = FinishPosition();
  AimSchedule aims(launches);
  Engine::Vector3 heading = ball.Direction;
  for (int frame = 0; frame < maxFrames; ++frame) {
    const bool released = aims.Before(*this, frame);
    Step();
    out.frames = frame + 1;
    out.position = ball.transform().position();
    if (aims.done() && !released) {
      const Engine::Vector3 off = out.position - finish;
      out.closest = std::min(out.closest, std::sqrt(off.x * off.x + off.z * off.z));
    }
    if (released) {
      if (bounces) bounces->clear();
      heading = ball.Direction;
    } else if (bounces && aims.done() && ball.MoveSwitch && Engine::Magnitude(ball.Direction - heading) > 1e-4f) {
      bounces->push_back({out.frames, out.position});
      heading = ball.Direction;
    }
    if (!game.IsPlaying) {
      out.result = game.IsVictory ? Outcome::Won : Outcome::Lost;
      roundEnded_ = true;
      return out;
    }
    if (aims.done() && !ball.MoveSwitch) {
      out.result = Outcome::Resting;
      return out;
    }
  }
  // A gesture cut short would leave the finger down for the next round.
  roundEnded_ = aims.fingerDown();
  out.result = Outcome::TimedOut;
  return out;
}

}  // namespace Baltrix::Levels
