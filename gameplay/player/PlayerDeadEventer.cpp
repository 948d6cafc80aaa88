/*
 * Sorts what enters the trigger by tag: the ball goes to PlayerController, which decides whether a
 * protection absorbs the hit, and turrets and breakable walls go to the helpers the ball's
 * explosion also uses.
 */
#include "gameplay/player/PlayerDeadEventer.h"

#include "gameplay/player/ObstacleContacts.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/physics/Collider.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(PlayerDeadEventer)

void PlayerDeadEventer::OnTriggerEnter(Engine::Collider& other) {
  if (other.gameObject().CompareTag(Tags::Player))
    if (auto* ball = PlayerController::Instance()) ball->OnPlayerTakeDamaged();
  // Tested after the ball, so the ball is hit in either mode.
  if (!IsBombMode) return;
  if (other.gameObject().CompareTag(Tags::Turret))
    DestroyTurret(other);
  else if (other.gameObject().CompareTag(Tags::BreakWall))
    BreakWall(other);
}

void PlayerDeadEventer::Fields(Engine::FieldVisitor& v) { BALTRIX_FIELD(v, IsBombMode); }

}  // namespace Baltrix
