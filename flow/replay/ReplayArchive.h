#pragma once
// Where finished attempts are kept: in the profile store, the last attempt and each stage's best
// clear (fewest launches, then most gold, then the fastest), saved with the profile's next save
// (a clear's own).
#include "flow/replay/Replay.h"

#include <optional>

namespace Baltrix {

void KeepReplay(const Replay& replay);
std::optional<Replay> LastReplay();
std::optional<Replay> BestReplay(std::int32_t stage);

}  // namespace Baltrix
