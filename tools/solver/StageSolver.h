#pragma once
// Proves a stage winnable by playing it: a breadth-first search over launches, so the first win
// found uses the fewest. Each decision tries `headings` directions (nearest the line to the finish
// first, then a coarse sweep, then the rest); a launch that leaves the ball at rest (on a pause
// panel) is a decision point for the next launch. Wins that survive a quarter degree either side
// are preferred, as a replay through the joystick rounds the heading.
#include "tools/solver/SolverGame.h"

#include <vector>

namespace Baltrix::Levels {

struct SolverOptions {
  int headings = 720;
  int maxLaunches = 3;
  int maxFramesPerLaunch = 900;
  int restsPerLaunch = 6;  // distinct resting places followed further from one decision
};

struct Proof {
  int stage = 0;
  bool won = false;
  std::vector<Launch> launches;  // the winning input
  int frames = 0;                // frames of play until the win
  bool steady = false;           // headings a quarter degree either side win too
  long long framesSimulated = 0;
};

Proof SolveStage(SolverGame& game, int stage, const SolverOptions& options = {});
// The order headings are tried in from a ball at `from`.
std::vector<float> HeadingOrder(Engine::Vector3 from, Engine::Vector3 target, int headings);

}  // namespace Baltrix::Levels
