#pragma once
// A proof as console commands: start its stage, then `frames` up to each aim and the `aim` of its
// heading, then enough frames for the round to end. Played by `baltrix --script`, it wins the
// stage the way the solver did, frame for frame.
#include "tools/solver/StageSolver.h"

#include <string>

namespace Baltrix::Levels {

// Frames the round may take to end after the proof's last frame (the win is seen at once; this
// is slack for a reader stepping the script by hand).
inline constexpr int ReplaySlackFrames = 30;

std::string ReplayScript(const Proof& proof);

}  // namespace Baltrix::Levels
