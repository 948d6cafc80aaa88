/*
 * Gives each test its own world and puts the static singletons back to a clean state on both sides
 * of it. A test adds table rows with AddTimerTurret or AddLaser and hands the returned number to a
 * controller as its Index. It builds objects with Piece and Child, moves time on with Steps, and
 * counts what the pool has handed out through InUse and its two wrappers. The templates stay
 * inactive in the same world as the live objects, so names and active flags tell them apart.
 */
#pragma once
// A small stage for obstacles: tables with the turret, laser and attack pattern rows a test adds,
// the pool, a disabled game manager holding the round's gold, a ball to aim at, and the bullet,
// gold and effect templates the obstacles take from the pool. Frames are 1/32 s, so times add
// up exactly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "gameplay/obstacles/BulletController.h"
#include "gameplay/obstacles/ObstacleController_Item.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/TrailRenderer.h"
#include "tests/data/TableFixture.h"

namespace Baltrix::testing {

inline constexpr float Frame = 1.0f / 32.0f;
inline constexpr int GoldItemValue = 5;

class ObstacleWorld : public ::testing::Test {
 protected:
  ObstacleWorld() {
    // Statics outlive a single test, so anything left from an earlier one is cleared before the
    // new managers are added.
    ResetSingletons();
    Engine::Debug::SetEcho(false);
    MakeTables();
    game_ = &world_->CreateGameObject("GameManager").AddComponent<GameManager>();
    game_->SetEnabled(false);  // holds the round state; its start-up is not under test
    pool_ = &world_->CreateGameObject("PoolManager").AddComponent<PoolManager>();
    Engine::GameObject& ball = world_->CreateGameObject("Ball");
    ball.tag = "Player";
    ball.transform().SetPosition({0, PlayerController::BallRadius, -5});
    auto& body = ball.AddComponent<Engine::SphereCollider>();
    body.radius = 0.5f;
    body.isTrigger = true;
    ball_ = &ball.AddComponent<PlayerController>();
  }
  ~ObstacleWorld() override {
    // The world goes first, so the singletons are reset when none of its objects is left. The raw
    // pointers below are dangling from here on.
    world_.reset();
    ResetSingletons();
    Engine::Debug::SetEcho(true);
  }

  static void ResetSingletons() {
    ResetTableSingletons();
    GameManager::ResetForTests();
    PoolManager::ResetForTests();
    PlayerController::ResetForTests();
  }

  Engine::World& world() { return *world_; }
  TableManager& tables() { return *tables_; }
  PoolManager& pool() { return *pool_; }
  GameManager& game() { return *game_; }
  PlayerController& ball() { return *ball_; }

  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(Frame);
  }

  // Timer turret row `number` (rows are added in order) with pattern `pattern`.
  int AddTimerTurret(float delay, std::vector<AttackPatternSet> pattern, bool targeting = false, float rotationTime = 1,
                     float gold = 0) {
    auto& patterns = tables_->AttackPatternData.AttackPatternList;
    // The pattern's number is worked out before the insertion and read back as size() after it, so
    // both agree: the first pattern is number 1 and its row refers to 1. Each row gets a pattern
    // of its own, because a turret sorts its pattern in place.
    patterns.emplace_back(static_cast<int>(patterns.size()) + 1, std::move(pattern));
    auto row = std::make_shared<Table_Timer_Turret>();
    // Taken before the push_back, so numbering starts at 1 and follows the order of the calls.
    row->INDEX = static_cast<int>(tables_->Timer_TurretList->size()) + 1;
    row->ATTACK_PATTERN = static_cast<int>(patterns.size());
    row->DELAY_TIME = delay;
    row->IS_TARGETTING = targeting;
    row->ROTATION_TIME = rotationTime;
    row->GOLD = gold;
    tables_->Timer_TurretList->push_back(row);
    return row->INDEX;
  }
  // Lasers are numbered in their own list, so the first laser is 1 even if timer turrets were
  // added before it.
  int AddLaser(float rotationTime, float gold = 0) {
    auto row = std::make_shared<Table_Laser_Turret>();
    row->INDEX = static_cast<int>(tables_->Laser_TurretList->size()) + 1;
    row->ROTATION_TIME = rotationTime;
    row->GOLD = gold;
    tables_->Laser_TurretList->push_back(row);
    return row->INDEX;
  }

  // A box piece centred at (x, 0.65, z).
  Engine::BoxCollider& Piece(std::string name, Engine::Vector3 at, std::string_view tag = "Untagged", int layer = 0,
                             Engine::Vector3 size = {1, 1, 1}) {
    Engine::GameObject& go = world_->CreateGameObject(std::move(name));
    go.tag = std::string(tag);
    go.layer = layer;
    // The position is used as given, height included; a caller that wants the piece level with the
    // ball passes BallRadius as y.
    go.transform().SetPosition(at);
    auto& box = go.AddComponent<Engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return box;
  }
  Engine::GameObject& Child(Engine::GameObject& parent, std::string name, Engine::Vector3 local = {0, 0, 0}) {
    Engine::GameObject& go = world_->CreateGameObject(std::move(name), &parent.transform());
    // The parent is set at creation, so this offset is relative to it: {0, 0, 0.6f} is 0.6 ahead
    // of wherever the parent faces.
    go.transform().SetLocalPosition(local);
    return go;
  }

  // Live objects the pool has handed out from that template and not taken back.
  template <class T>
  static int InUse(const std::vector<Engine::Ref<T>>& used, std::string_view name) {
    int n = 0;
    // A Ref turns empty once its object is destroyed, so it is tested before use. The name check
    // is needed because a used list can hold objects from several templates.
    for (const auto& r : used)
      if (r && r->gameObject().name == name && r->gameObject().activeSelf()) ++n;
    return n;
  }
  int BulletsInUse() const { return InUse(pool_->UsedProjectileList, "EnemyBullet"); }
  int GoldInUse() const { return InUse(pool_->UsedObstacleList, "Gold"); }

 private:
  Engine::GameObject& Prototype(std::string name) {
    Engine::GameObject& go = world_->CreateGameObject(std::move(name));
    // Switched off before the caller adds components, so the template itself takes no part in the
    // frames.
    go.SetActive(false);
    return go;
  }

  void MakeTables() {
    Engine::GameObject& go = world_->CreateGameObject("TableManager");
    // Kept inactive until the config row and the three templates are in place; the activation at
    // the end then finds the tables complete.
    go.SetActive(false);
    tables_ = &go.AddComponent<TableManager>();
    Table_ConfigJson config;
    config.INDEX = 1;
    config.GOLD_ITEM_VALUE = GoldItemValue;
    tables_->ConfigAsset.datas = {config};

    Engine::GameObject& bullet = Prototype("EnemyBullet");
    bullet.tag = "Bullet";
    bullet.AddComponent<Engine::SphereCollider>().isTrigger = true;
    bullet.GetComponent<Engine::SphereCollider>()->radius = 0.2f;
    auto& controller = bullet.AddComponent<BulletController>();
    controller.MoveSpeed = 10;
    controller.TrailEffect = &Child(bullet, "Trail").AddComponent<Engine::TrailRenderer>();
    tables_->Template_EnemyBullet = &bullet;

    Engine::GameObject& gold = Prototype("Gold");
    gold.tag = "Gold";
    auto& pickUp = gold.AddComponent<Engine::SphereCollider>();
    pickUp.isTrigger = true;
    gold.AddComponent<ObstacleController_Item>().GoldCollider = &pickUp;
    tables_->Template_Objects = {&gold};

    Engine::GameObject& blast = Prototype("TurretExplosion");
    blast.AddComponent<Engine::ParticleEffect>();
    tables_->Template_TurretExplosionEffect = &blast;
    go.SetActive(true);
  }

  // Owns all the objects the pointers below refer to. Its initialiser runs before the constructor
  // body, which needs the world from its first table on.
  std::unique_ptr<Engine::World> world_ = std::make_unique<Engine::World>();
  TableManager* tables_ = nullptr;
  GameManager* game_ = nullptr;
  PoolManager* pool_ = nullptr;
  PlayerController* ball_ = nullptr;
};

}  // namespace Baltrix::testing
