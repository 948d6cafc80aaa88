/*
 * Adds up unscaled frame time while a round is playing and the time scale is above zero, and hands
 * it to StageRecords in whole seconds.
 */
#include "flow/PlayClock.h"

#include "flow/GameManager.h"
#include "flow/StageRecords.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

#include <cmath>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(PlayClock)

void PlayClock::Update() {
  const GameManager* game = GameManager::Instance();
  if (!game || !game->IsPlaying || world().time.timeScale <= 0) return;
  pending_ += world().time.unscaledDeltaTime;
  const double whole = std::floor(pending_);
  if (whole < 1) return;
  StageRecords::AddPlaySeconds(static_cast<std::int32_t>(whole));
  // The fraction is carried over: 1.25 pending adds 1 and leaves 0.25.
  pending_ -= whole;
}

}  // namespace Baltrix
