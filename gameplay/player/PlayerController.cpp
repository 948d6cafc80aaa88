/*
 * Moves the ball in a straight line each frame and turns it at walls by prediction: after a change
 * of course PredictNextWallContact casts ahead and stores the contact position and normal, which
 * OnReflectWall uses once the trigger fires. OnPlayerSetting prepares the ball for a stage,
 * OnStartMove launches it, and MoveSwitch gates the frame step. TriggerCounter and CurrentCollider
 * track the walls being touched, and a launch is refused while the counter is above zero.
 * SpeedMode, a visible booster, RevivePowerMode and the shields decide in OnPlayerTakeDamaged
 * whether a hit ends the game.
 */
#include "gameplay/player/PlayerController.h"

#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "gameplay/obstacles/ObstacleController_Bomb.h"
#include "gameplay/obstacles/ObstacleController_Item.h"
#include "gameplay/player/ObstacleContacts.h"
#include "gameplay/player/Player_ExplosionEventer.h"
#include "gameplay/player/Tags.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(PlayerController)

namespace {

using Engine::Vector3;

bool Shown(const Engine::Ref<Engine::GameObject>& o) { return o && o->activeSelf(); }
void Show(const Engine::Ref<Engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
bool Shown(const Engine::Ref<Engine::ParticleEffect>& e) { return e && e->gameObject().activeSelf(); }
void Show(const Engine::Ref<Engine::ParticleEffect>& e, bool shown) {
  if (e) e->gameObject().SetActive(shown);
}
void Restart(const Engine::Ref<Engine::ParticleEffect>& e) {
  if (!e) return;
  e->Stop();
  e->Play();
}
void Stop(const Engine::Ref<Engine::ParticleEffect>& e) {
  if (e) e->Stop();
}

void PlaySound(SoundType type, float volume = SoundManager::DefaultVolume) {
  if (auto* sound = SoundManager::Instance()) sound->OnPlaySFX_Sound(type, volume);
}
void Vibrate() {
  if (auto* game = GameManager::Instance()) game->OnVibrate(PlayerController::BounceVibrationMs);
}
bool IsPlaying() {
  auto* game = GameManager::Instance();
  return game && game->IsPlaying;
}
// A manager the ball cannot do without; its absence (a scene without it) is a clear error.
template <class T>
T& Need(std::string_view name) {
  if (T* manager = T::Instance()) return *manager;
  throw std::logic_error("the ball needs a " + std::string(name) + " in the scene");
}
TableManager& Tables() { return Need<TableManager>("TableManager"); }
GameManager& Game() { return Need<GameManager>("GameManager"); }
const Table_Config& Config() { return Tables().Config_Property; }

// Must match what OnTriggerEnter counts: dead walls are left out there too, so they neither raise
// nor lower TriggerCounter.
bool IsWall(const Engine::Collider& c) {
  return c.gameObject().layer == PlayerController::WallLayer && !c.gameObject().CompareTag(Tags::DeadWall);
}

}  // namespace

BallType PlayerController::CurrentBallType() const {
  return CurrentBallData ? static_cast<BallType>(CurrentBallData->BALLTYPE) : BallType::DEFAULT;
}

float PlayerController::BallValue() const { return CurrentBallData ? CurrentBallData->VALUE : 0.0f; }

// TEMPLATE_INDEX is a position from 0 in PlayerBalls; when it lies outside the list, or no ball is
// set yet, the result is null.
Engine::GameObject* PlayerController::BallModel() const {
  if (!CurrentBallData) return nullptr;
  const std::int32_t i = CurrentBallData->TEMPLATE_INDEX;
  return i >= 0 && static_cast<std::size_t>(i) < PlayerBalls.size() ? PlayerBalls[i].get() : nullptr;
}

// Sets up, at rest, the ball whose record has this INDEX, which is a key and not a list position.
// Throws std::out_of_range for an unknown ball or stage; the stage is checked last, so the ball,
// shield and counters have already changed by then.
void PlayerController::OnPlayerSetting(std::int32_t tableIndex) {
  MoveSwitch = false;
  auto& tables = Tables();
  auto ball = tables.BallData_IndexDictionary.find(tableIndex);
  if (ball == tables.BallData_IndexDictionary.end())
    throw std::out_of_range("no ball record with INDEX " + std::to_string(tableIndex));
  CurrentBallData = ball->second;
  for (std::size_t i = 0; i < PlayerBalls.size(); ++i)
    Show(PlayerBalls[i], static_cast<std::int32_t>(i) == CurrentBallData->TEMPLATE_INDEX);
  Show(PathLineObject, false);
  TriggerCounter = 0;
  // Holds off damage until the first launch, which clears it.
  SpeedMode = true;
  if (CurrentBallType() == BallType::SHIELD_COUNT) {
    ShieldCount = 1;  // one charge whatever the record's VALUE
    ShowAndRestartShield();
  } else {
    ShieldCount = 0;
    HideAndStopShield();
  }
  if (CurrentBallType() == BallType::EXPLOSION && ExplosionCtrl)
    ExplosionCtrl->transform().SetLocalScale(Vector3(BallValue()));
  const auto& layouts = tables.Maps().StageDeployList;
  const std::int32_t stage = Game().SelectedStage;
  if (stage < 0 || static_cast<std::size_t>(stage) >= layouts.size())
    throw std::out_of_range("no stage layout at position " + std::to_string(stage));
  // These sizes are 2D: their y holds the map's z, as the bounds check in Update reads it.
  CurrentMapSize_Min = layouts[stage].MinMapSize_XZ;
  CurrentMapSize_Max = layouts[stage].MaxMapSize_XZ;
}

// With withoutPlayer true the ball model stays visible and only the line and effects go, as a
// launch needs. Hiding the booster also ends the damage immunity its visibility gives;
// Effect_PowerMode is not touched here.
void PlayerController::OnPlayerHide(bool withoutPlayer) {
  Show(PathLineObject, false);
  if (!withoutPlayer)
    for (auto& ball : PlayerBalls) Show(ball, false);
  Show(PauseEffect, false);
  Show(Effect_Shield, false);
  Show(Effect_Finish, false);
  Show(Effect_Booster, false);
}

// Launches from rest or re-aims in flight. While the ball touches a counted wall the call is
// refused and changes nothing, LaunchCount included.
void PlayerController::OnStartMove(Vector3 direction) {
  if (TriggerCounter > 0) return;
  SpeedMode = false;
  OnPlayerHide(true);
  Show(PathLineObject, true);
  // OnPlayerHide has just hidden the shield, so a ball with a charge left shows it again.
  if (ShieldCount > 0) {
    Show(Effect_Shield, true);
    if (Effect_Shield) Effect_Shield->Play();
  } else {
    ShieldCount = 0;
    Stop(Effect_Shield);
  }
  const Vector3 d = Engine::Normalized(direction);
  MoveSpeed = Config().BALL_SPEED;
  // A zero direction keeps the previous course.
  if (d != Engine::Vec3::zero) Direction = d;
  if (Engine::Collider* last = CurrentCollider.get()) {
    const Vector3 position = transform().position();
    // The new course would run straight back into the wall last bounced off.
    if (last->bounds().Contains(position + Direction * MoveSpeed * world().time.deltaTime)) {
      // The vector away points from the wall to the ball, and reflecting about it turns the course
      // outward: heading (0, 0, 1) into a wall straight ahead, with away (0, 0, -1), becomes (0,
      // 0, -1).
      const Vector3 away = Engine::Normalized(position - last->ClosestPoint(position));
      Direction = Engine::Normalized(Engine::Reflect(Engine::Normalized(Direction), away));
      Direction.y = 0;
    }
  }
  Direction.y = 0;
  if (GameManager* game = GameManager::Instance()) game->LaunchCount += 1;
  OrientBooster();
  // Comes after the course is final and before the ball moves, since a wall contact relies on the
  // stored position and normal.
  PredictNextWallContact();
  MoveSwitch = true;
}

void PlayerController::OnStopMove() { MoveSwitch = false; }

void PlayerController::Update() {
  if (!MoveSwitch) return;
  const float dt = world().time.deltaTime;
  Engine::Transform& self = transform();
  const Vector3 position = self.position();
  if (position.x < CurrentMapSize_Min.x || position.z < CurrentMapSize_Min.y || position.x > CurrentMapSize_Max.x ||
      position.z > CurrentMapSize_Max.y) {
    // The ball skips this frame's step but MoveSwitch stays on, so it moves on from the start next
    // frame.
    self.SetPosition(Game().StartPosition);
    PlaySound(SoundType::GAME_START);
    return;
  }
  StepTimedShield(dt);
  StepPowerMode(dt);
  FaceTheCourse();
  if (Engine::GameObject* model = BallModel())
    model->transform().Rotate(Vector3(RotateSpeed * dt, 0, 0), Engine::Space::Self);
  self.SetPosition(self.position() + Direction * MoveSpeed * dt);
}

// The shield lasts BallValue() seconds from the latest wall contact, which zeroes the clock; the
// clock runs only while the ball moves.
void PlayerController::StepTimedShield(float dt) {
  if (CurrentBallType() != BallType::SHIELD_TIME || !TimerShieldSwitch) return;
  TimerShieldAccum += dt;
  if (TimerShieldAccum < BallValue()) return;
  TimerShieldSwitch = false;
  PlayPooledEffectAtBall(Tables().Template_PlayerShieldStop);
  PlaySound(SoundType::SHIELD_OFF);
  HideAndStopShield();
}

// Counts the time since a revive only while the ball moves, so waiting to launch costs none of it.
// Both branches first test whether the effect is shown, so it is switched once and not restarted
// on every frame.
void PlayerController::StepPowerMode(float dt) {
  PowerModeAccumTime += dt;
  if (PowerModeAccumTime >= PowerModeDuration) {
    if (Shown(Effect_PowerMode)) {
      Show(Effect_PowerMode, false);
      Stop(Effect_PowerMode);
    }
    RevivePowerMode = false;
  } else {
    if (Effect_PowerMode && !Shown(Effect_PowerMode)) {
      Show(Effect_PowerMode, true);
      Restart(Effect_PowerMode);
    }
    RevivePowerMode = true;
  }
}

void PlayerController::FaceTheCourse() {
  if (BallGroup) BallGroup->LookAt(transform().position() + Direction * MoveSpeed * world().time.deltaTime);
}

void PlayerController::OrientBooster() {
  if (Effect_Booster && Direction != Engine::Vec3::zero) Effect_Booster->transform().SetForward(Direction);
}

void PlayerController::PredictNextWallContact() {
  // A lethal wall may stand on the wall layer, but the ball passes it (dead or protected) rather
  // than bouncing: the prediction looks past it, or the next bounce would put the ball back on it.
  const Vector3 position = transform().position();
  const Vector3 d = Engine::Normalized(Direction);
  Vector3 origin = position;
  // Makes at most MaxLethalWallsLookedPast + 1 casts, each starting inside the lethal wall found
  // before. When no bouncing wall is found, NormalVector and BallPosOnRayHit keep their old
  // values.
  for (int cast = 0; cast <= MaxLethalWallsLookedPast; ++cast) {
    if (!Engine::Physics::SphereCast(origin, BallRadius, Direction, RaycastData, Engine::Physics::Infinity,
                                     CollisionLayer))
      return;
    Engine::Collider* hit = RaycastData.collider.get();
    if (!hit || !hit->gameObject().CompareTag(Tags::DeadWall)) {
      NormalVector = RaycastData.normal;
      // This is the ball's centre at contact, not the touched point. With a lethal wall at 3 and
      // then a hit 4 further on, it lies 7 + LethalWallStepIn along the course, and the distance
      // is rewritten to be measured from the ball instead of the last origin.
      BallPosOnRayHit = origin + d * RaycastData.distance;
      RaycastData.distance = Engine::Distance(BallPosOnRayHit, position);
      return;
    }
    // Just inside the lethal wall, so the next cast skips it as a collider it starts in.
    origin += d * (RaycastData.distance + LethalWallStepIn);
  }
}

// Touching a bomb piece does not set off the ball's own explosion from here.
void PlayerController::BounceFeedback(const Engine::Collider& other) {
  if (!other.gameObject().CompareTag(Tags::ObstacleBomb) && CurrentBallType() == BallType::EXPLOSION)
    StartExplosion();
  Vibrate();
  PlaySound(SoundType::BALL_BOUNCE, BounceVolume);
}

// Call it with the new Direction and position already set: the facing, the booster and the
// prediction are all derived from them.
void PlayerController::AfterBounce(const Engine::Collider& other) {
  FaceTheCourse();
  BounceFeedback(other);
  OrientBooster();
  PredictNextWallContact();
}

// Turns the ball by the stored prediction, not by the collider's shape. OnWallContact has already
// counted this wall, so a lone contact arrives here with TriggerCounter at 1.
void PlayerController::OnReflectWall(Engine::Collider& other) {
  Engine::Collider* current = CurrentCollider.get();
  // Without a remembered wall (it was destroyed) this contact counts as the first one.
  if (TriggerCounter <= 1 || !current) {
    PreviousDirection = Direction;
    Direction = Engine::Normalized(Engine::Reflect(Engine::Normalized(Direction), NormalVector));
    transform().SetPosition(BallPosOnRayHit);
    CurrentCollider = &other;
  } else {
    const Vector3 a = current->transform().position();
    const Vector3 b = other.transform().position();
    // Pieces of one straight wall share a row or a column; only a corner turns the ball again.
    if (std::abs(a.x - b.x) > CornerSeparation && std::abs(a.z - b.z) > CornerSeparation) {
      PreviousDirection = Direction;
      Direction = Engine::Normalized(Engine::Reflect(Direction, NormalVector));
      transform().SetPosition(BallPosOnRayHit);
    }
  }
  Direction.y = 0;
  AfterBounce(other);
}

void PlayerController::OnReflectCheck(Engine::Collider& other) {
  PreviousDirection = Direction;
  const Vector3 position = transform().position();
  // The normal runs from the ball to the nearest point of the piece's bounds. Its sign does not
  // matter, because reflecting about n or -n gives the same course.
  const Vector3 n = Engine::Normalized(other.bounds().ClosestPoint(position) - position);
  Direction = Engine::Normalized(Engine::Reflect(Direction, n));
  Direction.y = 0;
  const bool passable = other.gameObject().CompareTag(Tags::Turret) || other.gameObject().CompareTag(Tags::BreakWall);
  // A THROUGH ball, or one in SpeedMode, keeps its course past turrets and breakable walls; a bomb
  // is not passable and turns it in either case.
  if ((CurrentBallType() == BallType::THROUGH || SpeedMode) && passable) Direction = PreviousDirection;
  AfterBounce(other);
}

void PlayerController::OnTriggerEnter(Engine::Collider& other) {
  if (!IsPlaying()) return;
  Engine::GameObject& piece = other.gameObject();
  if (piece.CompareTag(Tags::Pause)) {
    // Clears the contact state, or a wall still counted here would make the next launch refuse.
    TriggerCounter = 0;
    CurrentCollider.reset();
    Show(PauseEffect, true);
    MoveSwitch = false;
    PlaySound(SoundType::BALL_PAUSE);
    return;
  }
  DispatchByTag(other);
  if (piece.CompareTag(Tags::DeadWall)) {
    OnPlayerTakeDamaged();
    PlaySound(SoundType::DEAD_WALL);
  } else if (piece.layer == WallLayer && MoveSwitch) {
    // A ball at rest does not bounce: a wall it touches while stopped (grazed as a pause panel
    // stops it, or beside its start) would throw it to its last predicted bounce point and
    // leave the contact counter up, and no launch would ever move it again.
    OnWallContact(other);
  }
}

void PlayerController::DispatchByTag(Engine::Collider& other) {
  Engine::GameObject& piece = other.gameObject();
  if (piece.CompareTag(Tags::Speed)) {
    // Position and Direction must be set before the prediction, which starts from both. The
    // visible booster and SpeedMode each block damage until the next accepted launch clears them.
    SnapTo(piece.transform());
    const Vector3 forward = piece.transform().forward();
    Direction = Vector3(forward.x, 0, forward.z);
    PredictNextWallContact();
    MoveSpeed = Config().BALL_ADD_SPEED;
    Show(Effect_Booster, true);
    OrientBooster();
    SpeedMode = true;
    PlaySound(SoundType::BALL_SPEED);
  } else if (piece.CompareTag(Tags::Destination)) {
    MoveSwitch = false;
    OnPlayerHide(false);
    auto& game = Game();
    // The result is written before OnGameEnd so that it is in place when the end of the game runs.
    game.IsVictory = true;
    game.OnGameEnd();
    SnapTo(piece.transform());
    PlaySound(SoundType::GAME_END);
  } else if (piece.CompareTag(Tags::Gold)) {
    if (auto* item = piece.GetComponent<ObstacleController_Item>())
      item->PlayerAcquireGold();
    else
      Engine::Debug::LogError("a \"Gold\" piece without a gold item: " + piece.name);
  } else if (piece.CompareTag(Tags::Turret)) {
    DestroyTurret(other);
    OnReflectCheck(other);
  } else if (piece.CompareTag(Tags::BreakWall)) {
    BreakWall(other, [&] { OnReflectCheck(other); });
    PlaySound(SoundType::BREAK_WALL);
  } else if (piece.CompareTag(Tags::ObstacleBomb)) {
    if (auto* bomb = piece.GetComponent<ObstacleController_Bomb>())
      bomb->OnStartMove(other.ClosestPoint(transform().position()));
    else
      Engine::Debug::LogError("an \"Obstacle_Bomb\" piece without a bomb: " + piece.name);
    OnReflectCheck(other);
  }
}

void PlayerController::OnWallContact(Engine::Collider& other) {
  // Counted first, because OnReflectWall tells a first contact by a count of 1.
  TriggerCounter += 1;
  OnReflectWall(other);
  if (CurrentBallType() == BallType::SHIELD_TIME) {
    ShowAndRestartShield();
    TimerShieldAccum = 0;
    TimerShieldSwitch = true;
    PlaySound(SoundType::SHIELD_ON);
  }
  PlaySound(SoundType::BALL_BOUNCE, BounceVolume);
  Vibrate();
  if (CurrentBallType() == BallType::EXPLOSION) StartExplosion();
}

// A wall entered while the ball was at rest was not counted, so leaving it could take the count
// below zero; the count is held at 0 and the remembered wall is dropped.
void PlayerController::OnTriggerExit(Engine::Collider& other) {
  if (!IsWall(other)) return;
  TriggerCounter -= 1;
  if (TriggerCounter <= 0) {
    TriggerCounter = 0;
    CurrentCollider.reset();
  }
}

void PlayerController::SnapTo(const Engine::Transform& piece) {
  const Vector3 p = piece.position();
  // A height of BallRadius rests the ball on the plane y = 0.
  transform().SetPosition(Vector3(p.x, BallRadius, p.z));
}

void PlayerController::StartExplosion() {
  if (ExplosionCtrl) ExplosionCtrl->OnStartExplosion();
}

void PlayerController::PlayPooledEffectAtBall(const Engine::Ref<Engine::GameObject>& effect) {
  if (auto* pool = PoolManager::Instance()) pool->PlayPooledEffect(effect.get(), transform().position());
}

void PlayerController::HideAndStopShield() {
  Show(Effect_Shield, false);
  Stop(Effect_Shield);
}

void PlayerController::ShowAndRestartShield() {
  Show(Effect_Shield, true);
  Restart(Effect_Shield);
}

// Tries the protections in order: full immunity, then a counted charge, then the timed shield; the
// game is lost only when none of them holds. A SHIELD_COUNT ball starts with one charge, so a
// single absorbed hit takes it from 1 to 0 and hides the effect.
void PlayerController::OnPlayerTakeDamaged() {
  if (!IsPlaying() || Shown(Effect_Booster) || SpeedMode || RevivePowerMode) return;
  auto& tables = Tables();
  if (ShieldCount > 0) {
    ShieldCount -= 1;
    PlaySound(SoundType::SHIELD_OFF);
    PlayPooledEffectAtBall(tables.Template_PlayerShieldStop);
    if (ShieldCount <= 0) HideAndStopShield();
    return;
  }
  if (CurrentBallType() == BallType::SHIELD_TIME && TimerShieldSwitch) {
    TimerShieldSwitch = false;
    PlayPooledEffectAtBall(tables.Template_PlayerShieldStop);
    HideAndStopShield();
    return;
  }
  MoveSwitch = false;
  PlayPooledEffectAtBall(tables.Template_PlayerExplosion);
  PlaySound(SoundType::EXPLOSION);
  OnPlayerHide(false);
  auto& game = Game();
  game.IsVictory = false;
  game.OnGameEnd();
}

// Makes the ball ready to launch again but does not move it. RevivePowerMode is set here because
// StepPowerMode, which maintains it afterwards, runs only while the ball moves. Clearing the
// contacts lets the launch through, and the model is shown again because the losing hit hid it.
void PlayerController::OnPlayerRevive() {
  PowerModeAccumTime = 0;
  SpeedMode = true;
  RevivePowerMode = true;
  TriggerCounter = 0;
  CurrentCollider.reset();
  if (Engine::GameObject* model = BallModel()) model->SetActive(true);
  Show(Effect_PowerMode, true);
  Restart(Effect_PowerMode);
}

void PlayerController::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, CollisionLayer);
  BALTRIX_FIELD(v, PathLine);
  BALTRIX_FIELD(v, BallGroup);
  BALTRIX_FIELD(v, PathLineObject);
  BALTRIX_FIELD(v, PauseEffect);
  BALTRIX_FIELD(v, Effect_Booster);
  BALTRIX_FIELD(v, Effect_Shield);
  BALTRIX_FIELD(v, Effect_Finish);
  BALTRIX_FIELD(v, Effect_PowerMode);
  BALTRIX_FIELD(v, ExplosionCtrl);
  BALTRIX_FIELD(v, RotateSpeed);
  BALTRIX_FIELD(v, MoveSpeed);
  BALTRIX_FIELD(v, Shop_Position);
  BALTRIX_FIELD(v, PlayerBalls);
  BALTRIX_FIELD(v, CurrentBallData);
  BALTRIX_FIELD(v, MoveSwitch);
  BALTRIX_FIELD(v, Direction);
  BALTRIX_FIELD(v, CurrentCollider);
  BALTRIX_FIELD(v, ShopOrderIndex);
  BALTRIX_FIELD(v, TriggerCounter);
  BALTRIX_FIELD(v, RaycastData);
  BALTRIX_FIELD(v, PreviousDirection);
  BALTRIX_FIELD(v, CurrentMapSize_Min);
  BALTRIX_FIELD(v, CurrentMapSize_Max);
  BALTRIX_FIELD(v, NormalVector);
  BALTRIX_FIELD(v, BallPosOnRayHit);
  BALTRIX_FIELD(v, TimerShieldSwitch);
  BALTRIX_FIELD(v, SpeedMode);
  BALTRIX_FIELD(v, ShieldCount);
  BALTRIX_FIELD(v, TimerShieldAccum);
  BALTRIX_FIELD(v, RevivePowerMode);
  BALTRIX_FIELD(v, PowerModeAccumTime);
}

// The strings are not tied to the C++ names by the compiler, so renaming a method leaves its
// registered name unchanged.
void PlayerController::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnPlayerSetting", &PlayerController::OnPlayerSetting);
  Engine::Method(m, "OnPlayerHide", &PlayerController::OnPlayerHide);
  Engine::Method(m, "OnStartMove", &PlayerController::OnStartMove);
  Engine::Method(m, "OnStopMove", &PlayerController::OnStopMove);
  Engine::Method(m, "OnPlayerTakeDamaged", &PlayerController::OnPlayerTakeDamaged);
  Engine::Method(m, "OnPlayerRevive", &PlayerController::OnPlayerRevive);
}

}  // namespace Baltrix
