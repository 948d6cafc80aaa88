/*
 * Steps the keyboard's aim once a frame. Update resets the heading when the stage root changes,
 * drops the aim when the keys may not be used, and otherwise takes up the aim, turns Heading or
 * launches, then draws the line. The line and its points are shared with FloatingJoystick, whose
 * own Update stays out while Aiming is set.
 */
#include "gameplay/player/KeyboardAim.h"

#include "flow/replay/ReplayService.h"

#include "flow/GameManager.h"
#include "flow/KeyBindings.h"
#include "gameplay/player/FloatingJoystick.h"
#include "gameplay/player/PlayerController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/input/KeyInput.h"
#include "platform/render/LineRenderer.h"
#include "ui/UIManager.h"

#include <cmath>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(KeyboardAim)

namespace {
bool Shown(const Engine::Ref<Engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

// Gives a unit vector on the ground: heading 0 is +z, 90 is +x.
Engine::Vector3 DirectionOf(float heading) {
  const float r = heading * 3.14159265358979f / 180.0f;
  return {std::sin(r), 0, std::cos(r)};
}
}  // namespace

// With restoreSpeed false the time scale stays as it is: when a finger takes over the aim, its
// slow motion must go on.
void KeyboardAim::Stop(bool restoreSpeed) {
  Aiming = false;
  PlayerController* ball = PlayerController::Instance();
  if (ball && ball->PathLineObject) ball->PathLineObject->SetActive(false);
  if (restoreSpeed)
    if (const GameManager* game = GameManager::Instance()) world().time.timeScale = game->GameTimeScale;
}

void KeyboardAim::DrawLine() {
  PlayerController* ball = PlayerController::Instance();
  FloatingJoystick* stick = world().FindObjectOfType<FloatingJoystick>();
  if (!ball || !stick || !ball->PathLineObject) return;
  ball->PathLineObject->SetActive(true);
  const Engine::Vector3 d = DirectionOf(Heading);
  stick->ComputeLinePoints(ball->transform().position(), d.x, d.z);
  if (ball->PathLine) ball->PathLine->SetPositions(stick->LineRenderPoints);
}

void KeyboardAim::Update() {
  const GameManager* game = GameManager::Instance();
  PlayerController* ball = PlayerController::Instance();
  const UIManager* ui = UIManager::Instance();
  if (!game || !ball) return;
  // Checked before readiness, so a stage swapped in while the keys are out of use still resets the
  // heading.
  if (game->Trf_MapParent.get() != stage_) {
    stage_ = game->Trf_MapParent.get();
    Heading = 0;
  }
  const bool fingerDown = world().Service<Engine::InputService>().IsPointerDown(Engine::MousePointerId);
  const bool ready = game->IsPlaying && !ball->MoveSwitch && !fingerDown && ui && Shown(ui->InGame_Panel) &&
                     !Shown(ui->Pause_Panel);
  if (!ready) {
    // Paused or over: the pause panel (or the round's end) has set the speed already.
    if (Aiming) Stop(false);
    return;
  }
  const Engine::KeyInput& keys = world().Service<Engine::KeyInput>();
  // Both turn keys together cancel out to 0.
  const int turn = (KeyBindings::IsDown(keys, KeyAction::AimRight) ? 1 : 0) - (KeyBindings::IsDown(keys, KeyAction::AimLeft) ? 1 : 0);
  const bool launch = KeyBindings::WentDown(keys, KeyAction::Launch);
  if (!Aiming) {
    if (turn == 0 && !launch) return;
    // The first press takes up the aim, as a finger going down does; it does not launch yet.
    Aiming = true;
    world().time.timeScale = FloatingJoystick::AimingTimeScale;
    world().Service<ReplayService>().OnAimStart(true);
  } else if (launch) {
    const Engine::Vector3 d = DirectionOf(Heading);
    // Stop hides the line object and an accepted launch shows it again, so Stop has to come first.
    Stop(true);
    ball->OnStartMove(d);
    world().Service<ReplayService>().OnRelease({d.x, d.z}, true);
    return;
  }
  if (turn != 0) {
    const float held = KeyBindings::HeldFor(keys, turn > 0 ? KeyAction::AimRight : KeyAction::AimLeft);
    const float speed = held < FastAfter ? SlowTurnSpeed : FastTurnSpeed;
    // Uses real time, as the slowed game time would turn at a fifth of the speed. Adding 360
    // before fmod keeps left turns in range: 10 minus 20 becomes 350.
    Heading = std::fmod(Heading + static_cast<float>(turn) * speed * world().time.unscaledDeltaTime + 360.0f, 360.0f);
  }
  DrawLine();
}

void KeyboardAim::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, SlowTurnSpeed);
  BALTRIX_FIELD(v, FastTurnSpeed);
  BALTRIX_FIELD(v, FastAfter);
  BALTRIX_FIELD(v, Heading);
  BALTRIX_FIELD(v, Aiming);
}

}  // namespace Baltrix
