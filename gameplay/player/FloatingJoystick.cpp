/*
 * Turns a press, a drag and a release into slow motion, an aiming line and a launch. OnPointerDown
 * starts the aim, OnDrag feeds the base joystick's input and switches the line object on, Update
 * redraws the line from that input while the object is active, and OnPointerUp passes the final
 * input to Release. ComputeLinePoints takes its aim as arguments, so other sources of aim can use
 * it, but it overwrites the shared LineRenderPoints, RaycastData and HitIndex.
 */
#include "gameplay/player/FloatingJoystick.h"

#include "flow/GameManager.h"
#include "flow/replay/ReplayService.h"
#include "gameplay/player/KeyboardAim.h"
#include "gameplay/player/PlayerController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(FloatingJoystick)

namespace {

using Engine::Vector3;

bool IsPlaying() {
  auto* game = GameManager::Instance();
  return game && game->IsPlaying;
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

void ShowPathLine(bool shown) {
  auto* ball = PlayerController::Instance();
  if (ball && ball->PathLineObject) ball->PathLineObject->SetActive(shown);
}

}  // namespace

void FloatingJoystick::Start() {
  if (background) background->SetActive(false);
  // A negative node count becomes 0 before the cast, which would otherwise turn it into a huge
  // size.
  LineRenderPoints.assign(static_cast<std::size_t>(std::max(LineNodeCount, 0)), Engine::Vec3::zero);
}

void FloatingJoystick::OnPointerDown(const Engine::PointerEvent& e) {
  // The input starts from zero with the handle centred, wherever the finger went down.
  Joystick::OnPointerDown(e);
  Joystick::OnPointerUp(e);
  if (!IsPlaying() || Replaying()) return;
  backgroundPosition = e.position;
  if (background) background->SetActive(true);
  BeginAim();
  world().Service<ReplayService>().OnAimStart();
}

void FloatingJoystick::BeginAim() {
  world().time.timeScale = AimingTimeScale;
  ShowPathLine(false);
}

// Needs a GameManager in the scene, which OnPointerUp has established through IsPlaying(). The
// speed is restored for a zero direction too, or a tap without a drag would leave the game slow.
void FloatingJoystick::Release(Vector3 direction) {
  ShowPathLine(false);
  DirectionVector = direction;
  if (direction.x != 0 || direction.z != 0)
    if (auto* ball = PlayerController::Instance()) ball->OnStartMove(DirectionVector);
  world().time.timeScale = GameManager::Instance()->GameTimeScale;
}

bool FloatingJoystick::Replaying() { return world().Service<ReplayService>().playing(); }

void FloatingJoystick::OnDrag(const Engine::PointerEvent& e) {
  if (!IsPlaying() || Replaying()) return;
  // The input first, so the line shows from the first drag off the centre.
  Joystick::OnDrag(e);
  if (Horizontal() != 0 || Vertical() != 0) ShowPathLine(true);
}

void FloatingJoystick::OnPointerUp(const Engine::PointerEvent& e) {
  if (!IsPlaying() || Replaying()) return;
  if (background) background->SetActive(false);
  // The input is read before the base's OnPointerUp clears it; Release also sets DirectionVector,
  // which the replay service is given next.
  Release(Vector3(Horizontal(), 0, Vertical()));
  world().Service<ReplayService>().OnRelease({DirectionVector.x, DirectionVector.z});
  Joystick::OnPointerUp(e);
}

void FloatingJoystick::Update() {
  if (!IsPlaying()) return;
  // While the keys aim, the line is theirs.
  if (const auto* keys = world().FindObjectOfType<KeyboardAim>(); keys && keys->Aiming) return;
  auto* ball = PlayerController::Instance();
  if (!ball || !ball->PathLineObject || !ball->PathLineObject->activeSelf()) return;
  ComputeLinePoints(ball->transform().position(), Horizontal(), Vertical());
  if (ball->PathLine) ball->PathLine->SetPositions(LineRenderPoints);
}

void FloatingJoystick::ComputeLinePoints(Vector3 b, float h, float v) {
  const int n = std::max(LineNodeCount, 0);
  const float length = LineDistance;
  LineRenderPoints.assign(static_cast<std::size_t>(n), Engine::Vec3::zero);
  if (n == 0) return;
  const Vector3 aim(h, 0, v);
  if (Engine::Physics::Raycast(b, aim, RaycastData, length, CollisionAbleLayer)) {
    const Vector3 q = RaycastData.point;
    const Vector3 m = RaycastData.normal;
    // With 10 nodes and length 20, a hit 10 away gives 9 * 0.5 = 4.5, so HitIndex is 4: nodes 0 to
    // 4 run to the hit and 5 to 9 show the reflection.
    const float along = Clamp01(Engine::Magnitude(q - b) / length);
    // Halfway values go to the even neighbour.
    HitIndex = static_cast<std::int32_t>(std::nearbyint(0.0f + static_cast<float>(n - 1) * along));
    LineRenderPoints[0] = b;
    LineRenderPoints[HitIndex] = q;
    for (int i = 1; i < HitIndex; ++i)
      LineRenderPoints[i] = b + (q - b) * Clamp01(static_cast<float>(i) / static_cast<float>(HitIndex));
    // A hit at the full length takes the last node; none is left for the reflection, and the
    // divisor below would be zero.
    if (HitIndex < n - 1) {
      Vector3 r = Engine::Reflect(Engine::Normalized(aim), m);
      r.y = 0;
      r = Engine::Normalized(r);
      // The reflection's length follows the nodes left: HitIndex 4 of 10 gives 20 * 6 / 10 = 12.
      // Nodes past the reach are held at it, so at reach 0.5 nodes 7 to 9 all lie 6 from the hit.
      const Vector3 e = q + r * length * static_cast<float>(n - HitIndex) / static_cast<float>(n);
      const float reach = ReflectionReach(q, r, Engine::Magnitude(e - q));
      for (int i = HitIndex + 1; i < n; ++i)
        LineRenderPoints[i] = q + (e - q) * std::min(Clamp01(static_cast<float>(i - HitIndex) /
                                                             static_cast<float>(n - HitIndex - 1)),
                                                     reach);
    }
  } else {
    // Here the size of the input scales the line, and zero input puts all nodes on the ball.
    // Dividing by n leaves the last of 10 nodes at 0.9 of the way.
    const Vector3 e(b.x + h * length, b.y, b.z + v * length);
    for (int i = 0; i < n; ++i)
      LineRenderPoints[i] = b + (e - b) * Clamp01(static_cast<float>(i) / static_cast<float>(n));
  }
}

float FloatingJoystick::ReflectionReach(Vector3 q, Vector3 r, float length) {
  if (!(length > 0)) return 1;
  // From just off the first surface, so the cast does not meet the piece it bounced off.
  constexpr float kOff = 0.01f;
  Engine::RaycastHit next;
  if (!Engine::Physics::Raycast(q + r * kOff, r, next, length, CollisionAbleLayer)) return 1;
  // Adds the offset back: a hit 5.99 from the shifted start with length 12 gives 6 / 12 = 0.5.
  return Clamp01((next.distance + kOff) / length);
}

void FloatingJoystick::Fields(Engine::FieldVisitor& v) {
  Joystick::Fields(v);
  BALTRIX_FIELD(v, CollisionAbleLayer);
  BALTRIX_FIELD(v, DirectionVector);
  BALTRIX_FIELD(v, LineRenderPoints);
  BALTRIX_FIELD(v, RaycastData);
  BALTRIX_FIELD(v, HitIndex);
  BALTRIX_FIELD(v, LineDistance);
  BALTRIX_FIELD(v, LineNodeCount);
}

}  // namespace Baltrix
