/*
 * Each frame the ball's state is read through the PlayerController instance and compared with the
 * position and course remembered from the frame before; the differences drive the trail and the
 * sparks. The remembered values are written last, after both comparisons have used them. While
 * there is no ball, nothing is touched and they keep their old values.
 */
#include "gameplay/effects/BallFeedback.h"

#include "gameplay/player/PlayerController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/TrailRenderer.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(BallFeedback)

void BallFeedback::Update() {
  const PlayerController* ball = PlayerController::Instance();
  if (!ball) return;
  const Engine::Vector3 position = ball->transform().position();
  const Engine::GameObject* model = ball->BallModel();
  const bool moving = ball->MoveSwitch && model && model->activeInHierarchy();
  if (Engine::TrailRenderer* trail = Trail.get()) {
    // A jump back to the start draws no streak across the stage.
    if (!moving || Engine::Distance(position, lastPosition_) > 2) trail->Clear();
    trail->emitting = moving;
    const bool boosted = ball->Effect_Booster && ball->Effect_Booster->activeSelf();
    trail->startColor = boosted ? BoostedTrailColor : TrailColor;
    // The far end has the near end's colour at alpha 0, so the trail fades out along its length.
    trail->endColor = {trail->startColor.r, trail->startColor.g, trail->startColor.b, 0};
    trail->startWidth = boosted ? 0.9f : 0.6f;
  }
  // Each reflection keeps the course before it: a new one there is a bounce this frame.
  if (ball->PreviousDirection != lastPrevious_ && ball->PreviousDirection != ball->Direction && moving)
    if (Engine::ParticleEffect* sparks = BounceSparks.get()) {
      // The old course led towards the surface that was hit, so one radius along it from the
      // centre is about where the ball touched.
      sparks->transform().SetPosition(position + Engine::Normalized(ball->PreviousDirection) * PlayerController::BallRadius);
      sparks->Play();
    }
  // Stored even while the ball is not moving, so a course changed then sets off no late sparks.
  lastPrevious_ = ball->PreviousDirection;
  lastPosition_ = position;
}

void BallFeedback::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, Trail);
  BALTRIX_FIELD(v, BounceSparks);
  BALTRIX_FIELD(v, TrailColor);
  BALTRIX_FIELD(v, BoostedTrailColor);
}

}  // namespace Baltrix
