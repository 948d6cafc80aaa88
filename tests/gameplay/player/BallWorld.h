/*
 * Builds a whole world in the fixture's constructor and takes it apart in the destructor, so a
 * test starts from fresh singletons. Tables come first, then managers, ball and joystick, and one
 * frame is stepped so that start steps have run before the test body. The test then lays its
 * pieces, calls StartRound, launches the ball itself and moves time on with Steps or StepUntil.
 * Results are read from the ball's fields, the pool's list of used effects and the audio backend's
 * record of played clips.
 */
#pragma once
// A small play field built in code: the managers the ball talks to (tables with one ball per
// type, a stage layout giving the bounds, a game manager holding the round state, the sound
// manager on the recording audio backend, the pool), the ball with its models and effects, the
// aiming joystick, and helpers to lay wall pieces (layer 6) and other tagged pieces.
#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/player/FloatingJoystick.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/Player_ExplosionEventer.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "tests/data/TableFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Baltrix::testing {

// Expected positions are computed from this same step: at BallSpeed 10 the ball covers 10 / 60,
// about 0.167 units, in a frame.
inline constexpr float Frame = 1.0f / 60.0f;
inline constexpr float BallSpeed = 10;
inline constexpr float BoostSpeed = 20;
// A mask has one bit per layer, so wall layer 6 becomes 1 << 6 = 64. The ball and the joystick
// both get this mask.
inline constexpr int WallMask = 1 << PlayerController::WallLayer;
// Ball records by type: INDEX = type + 1, TEMPLATE_INDEX = type.
inline int BallIndexOf(BallType type) { return static_cast<int>(type) + 1; }
// Goes into the VALUE of the ball row for type 3 in MakeTables; ExplosionScale goes into the row
// for type 4.
inline constexpr float ShieldSeconds = 1.0f;
inline constexpr float ExplosionScale = 2.5f;

// A turret stand-in that counts how often it was told to go.
class CountingTurret : public ObstacleController {
  BALTRIX_COMPONENT(CountingTurret)

 public:
  // Counts calls only. The override leaves the object in the world, so a second call shows up as
  // 2.
  int destroyed = 0;
  void OnPlayAndInit() override {}
  void OnObstacleDestroy() override { ++destroyed; }
};

class BallWorld : public ::testing::Test {
 protected:
  // world_ already exists here, made by its member initialiser. Singletons are reset before the
  // new managers are created, so that an instance left from an earlier test cannot stand in for
  // them.
  BallWorld() {
    ResetSingletons();
    Engine::Debug::SetEcho(false);
    MakeTables();
    MakeManagers();
    MakeBall();
    MakeJoystick();
    world_->Step(Frame);  // start steps
  }
  // The world goes first, so its components are destroyed before the singletons are reset. Log
  // echo is a global switch and has to be turned back on for tests outside this fixture.
  ~BallWorld() override {
    world_.reset();
    ResetSingletons();
    Engine::Debug::SetEcho(true);
  }

  // A further singleton manager added to this fixture needs its reset here too, or its state leaks
  // from one test into the next.
  static void ResetSingletons() {
    ResetTableSingletons();
    GameManager::ResetForTests();
    SoundManager::ResetForTests();
    PoolManager::ResetForTests();
    PlayerController::ResetForTests();
  }

  Engine::World& world() { return *world_; }
  PlayerController& ball() { return *ball_; }
  GameManager& game() { return *game_; }
  FloatingJoystick& joystick() { return *joystick_; }
  Player_ExplosionEventer& explosion() { return *explosion_; }

  // A box piece centred at (x, 0.65, z).
  Engine::BoxCollider& Piece(std::string name, float x, float z, std::string_view tag = "Untagged", int layer = 0,
                             Engine::Vector3 size = {1, 1, 1}, bool trigger = false) {
    Engine::GameObject& go = world_->CreateGameObject(std::move(name));
    go.tag = std::string(tag);
    go.layer = layer;
    // The centre is at the height of the ball's centre, so a piece of height 1 spans 0.15 to 1.15
    // and meets the ball in the middle.
    go.transform().SetPosition({x, PlayerController::BallRadius, z});
    auto& box = go.AddComponent<Engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  Engine::BoxCollider& Wall(float x, float z, Engine::Vector3 size = {1, 1, 1}) {
    return Piece("Wall", x, z, "Untagged", PlayerController::WallLayer, size);
  }
  // Four walls whose inner faces are `half` from the origin.
  void BoxOfWalls(float half) {
    // With half = 4.5 the centres lie at 5 and the length is 11. The one-unit-thick walls then
    // have their inner faces at 4.5, and their ends reach 5.5, which closes the corners without a
    // gap.
    const float c = half + 0.5f, len = 2 * half + 2;
    Wall(c, 0, {1, 1, len});
    Wall(-c, 0, {1, 1, len});
    Wall(0, c, {len, 1, 1});
    Wall(0, -c, {len, 1, 1});
  }

  // Sets the ball up for a round with the ball of that type, standing at `at`.
  void StartRound(BallType type = BallType::DEFAULT, Engine::Vector3 at = {0, PlayerController::BallRadius, 0}) {
    // Only prepares the round; the test still has to call OnStartMove. Start position and
    // transform get the same point, and OnPlayerSetting takes the table INDEX, not the type, hence
    // BallIndexOf.
    game_->IsPlaying = true;
    game_->StartPosition = at;
    ball_->transform().SetPosition(at);
    ball_->OnPlayerSetting(BallIndexOf(type));
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(Frame);
  }
  // Steps until the condition holds, at most `frames` frames; whether it came to hold.
  template <class Condition>
  bool StepUntil(Condition done, int frames = 600) {
    // A frame is stepped before the first check, so a condition that already holds still costs one
    // frame. The default of 600 frames is 10 seconds.
    for (int i = 0; i < frames; ++i) {
      world_->Step(Frame);
      if (done()) return true;
    }
    return false;
  }

  int Played(SoundType type) const { return audio().CountPlayed(Name(type)); }
  int Played(SoundType type, float volume) const { return audio().CountPlayed(Name(type), volume); }
  void ClearSounds() { audio().ClearRecord(); }
  // Effects the pool handed out from that template, still in use.
  int PooledInUse(std::string_view templateName) const {
    int n = 0;
    // An entry can be empty when its effect was destroyed while in use, so it is tested before its
    // name is read. Matching by name works because pooled copies carry their template's name.
    for (const auto& e : pool_->UsedEffectList)
      if (e && e->gameObject().name == templateName) ++n;
    return n;
  }
  // An empty reference counts as not shown.
  static bool Shown(const Engine::Ref<Engine::GameObject>& o) { return o && o->activeSelf(); }
  static bool Shown(const Engine::Ref<Engine::ParticleEffect>& e) { return e && e->gameObject().activeSelf(); }
  Engine::Vector3 BallPosition() const { return ball_->transform().position(); }

 private:
  // The null pointer only selects the enum by its type and is not read. The type must be a listed
  // entry, since the result of Find is dereferenced at once. MakeManagers names its clips from the
  // same entries, which is what lets Played count by name.
  static std::string Name(SoundType type) {
    return std::string(EnumInfoOf(static_cast<SoundType*>(nullptr)).Find(static_cast<int>(type))->name);
  }
  Engine::HeadlessAudioBackend& audio() const { return *world_->Service<Engine::AudioService>().headless(); }

  // Templates are ordinary objects in the same world, switched off so that only the copies made
  // from them take part in a test.
  Engine::GameObject& Template(std::string name) {
    Engine::GameObject& go = world_->CreateGameObject(std::move(name));
    go.AddComponent<Engine::ParticleEffect>();
    go.SetActive(false);
    return go;
  }

  void MakeTables() {
    Engine::GameObject& go = world_->CreateGameObject("TableManager");
    // Kept inactive until the rows, the layout and the effect templates are filled in, so that
    // whatever the manager does on activation finds them in place.
    go.SetActive(false);
    TableManager& tm = go.AddComponent<TableManager>();
    Table_ConfigJson config;
    config.INDEX = 1;
    config.BALL_DEFAULT_INDEX = 1;
    config.BALL_SPEED = BallSpeed;
    config.BALL_ADD_SPEED = BoostSpeed;
    config.GOLD_ITEM_VALUE = 5;
    tm.ConfigAsset.datas = {config};
    // Indexed by ball type: type 3 gives a row with INDEX 4, TEMPLATE_INDEX 3 and VALUE 1.0, the
    // shield's seconds.
    const float values[] = {0, 4, 3, ShieldSeconds, ExplosionScale, 0};
    for (int type = 0; type < 6; ++type) {
      Table_BallJson b = Ball(type + 1, type, "ball");
      b.BALLTYPE = type;
      b.VALUE = values[type];
      tm.BallAsset.datas.push_back(b);
    }
    StageData layout;
    // Far outside the usual box of walls, so the bounds check stays out of the way. A test about
    // the bounds narrows them on the ball after StartRound.
    layout.MinMapSize_XZ = {-50, -50};
    layout.MaxMapSize_XZ = {50, 50};
    tm.Maps().StageDeployList = {layout};
    tm.Template_PlayerShieldStop = &Template("ShieldStop");
    tm.Template_PlayerExplosion = &Template("PlayerExplosion");
    tm.Template_WallBreakEffect = &Template("WallBreak");
    go.SetActive(true);
  }

  void MakeManagers() {
    game_ = &world_->CreateGameObject("GameManager").AddComponent<GameManager>();
    // The round state is set by the tests; the start-up sequence is not theirs to run.
    game_->SetEnabled(false);
    game_->GameTimeScale = 1;
    Engine::GameObject& sound = world_->CreateGameObject("SoundManager");
    auto& sfx = sound.AddComponent<Engine::AudioSource>();
    auto& sm = sound.AddComponent<SoundManager>();
    sm.Audio_SFX = &sfx;
    // Clips are added in the order of the enum's entries and under the entries' names; Played
    // depends on those names.
    for (const auto& entry : EnumInfoOf(static_cast<SoundType*>(nullptr)).entries)
      sm.SoundResources.push_back(std::make_shared<Engine::AudioClip>(std::string(entry.name), 4410));
    pool_ = &world_->CreateGameObject("PoolManager").AddComponent<PoolManager>();
    game_->Trf_MapParent = &world_->CreateGameObject("Map").transform();
  }

  Engine::GameObject& Child(Engine::GameObject& parent, std::string name) {
    return world_->CreateGameObject(std::move(name), &parent.transform());
  }

  void MakeBall() {
    Engine::GameObject& go = world_->CreateGameObject("Ball");
    go.tag = "Player";
    auto& body = go.AddComponent<Engine::SphereCollider>();
    // Smaller than BallRadius, which the predicted contact uses. Against a face at 4.5 the
    // prediction puts the centre at 3.85, while this sphere first touches at 4.0, so the overlap
    // comes after the predicted point has been passed.
    body.radius = 0.5f;
    body.isTrigger = true;
    ball_ = &go.AddComponent<PlayerController>();
    ball_->CollisionLayer = WallMask;
    ball_->RotateSpeed = 360;
    Engine::GameObject& group = Child(go, "BallGroup");
    ball_->BallGroup = &group.transform();
    // One model for each of the six ball rows, in the order of TEMPLATE_INDEX 0 to 5.
    for (int i = 0; i < 6; ++i) ball_->PlayerBalls.emplace_back(&Child(group, "Model" + std::to_string(i)));
    Engine::GameObject& line = Child(go, "PathLine");
    ball_->PathLine = &line.AddComponent<Engine::LineRenderer>();
    ball_->PathLineObject = &line;
    ball_->PauseEffect = &Child(go, "PauseEffect");
    ball_->Effect_Booster = &Child(go, "Booster");
    ball_->Effect_Shield = &Child(go, "Shield").AddComponent<Engine::ParticleEffect>();
    ball_->Effect_Finish = &Child(go, "Finish").AddComponent<Engine::ParticleEffect>();
    Engine::GameObject& power = Child(go, "PowerMode");
    ball_->Effect_PowerMode = &power.AddComponent<Engine::ParticleEffect>();
    power.SetActive(false);
    Engine::GameObject& blast = Child(go, "Explosion");
    auto& range = blast.AddComponent<Engine::SphereCollider>();
    range.radius = 1;
    range.isTrigger = true;
    // Off at the start, so the blast range touches nothing until it is switched on.
    range.SetEnabled(false);
    explosion_ = &blast.AddComponent<Player_ExplosionEventer>();
    explosion_->ExplosionRange = &range;
    explosion_->ExplosionEffect = &blast.AddComponent<Engine::ParticleEffect>();
    ball_->ExplosionCtrl = explosion_;
  }

  void MakeJoystick() {
    Engine::GameObject& area = world_->CreateGameObject("InputArea");
    joystick_ = &area.AddComponent<FloatingJoystick>();
    joystick_->backgroundSize = {200, 200};
    // The same mask as the ball's, so that aiming and the ball's prediction look at the same
    // layer.
    joystick_->CollisionAbleLayer = WallMask;
    joystick_->background = &Child(area, "Background");
  }

  // Owns everything the raw pointers below refer to; they are valid until the destructor resets
  // it.
  std::unique_ptr<Engine::World> world_ = std::make_unique<Engine::World>();
  PlayerController* ball_ = nullptr;
  GameManager* game_ = nullptr;
  PoolManager* pool_ = nullptr;
  FloatingJoystick* joystick_ = nullptr;
  Player_ExplosionEventer* explosion_ = nullptr;
};

// Vectors equal within a small tolerance, with both printed when they are not.
inline ::testing::AssertionResult Near(Engine::Vector3 a, Engine::Vector3 b, float tolerance = 1e-4f) {
  // Compares the length of the difference, so errors on several axes add up. A NaN fails the
  // comparison and is reported as a mismatch.
  if (glm::length(a - b) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

}  // namespace Baltrix::testing
