#pragma once
// Proves a stage winnable by playing it: a breadth-first search over launches, so the first win
// found uses the fewest. Each decision tries `headings` directions (nearest the line to the finish
// first, then a coarse sweep, then the rest). Decision points for the next launch are the places
// where a launch left the ball at rest (a pause panel) and, after those, re-aims mid-flight just
// after a bounce of the launches that came nearest the finish. Steady wins (a quarter degree
// either side wins too, and so do bullet turrets aimed elsewhere at the start) are preferred.
#include "tools/solver/SolverGame.h"

#include <vector>

namespace Baltrix::Levels {

struct SolverOptions {
  int headings = 720;
  int maxLaunches = 3;
  int maxFramesPerLaunch = 900;
  int restsPerLaunch = 6;   // distinct resting places followed further from one decision
  int reaimsPerLaunch = 3;  // failed launches re-aimed mid-flight from one decision
  int bouncesPerReaim = 2;  // of each, the re-aims tried after its first bounces
};

struct Proof {
  int stage = 0;
  bool won = false;
  std::vector<Launch> launches;  // the winning input
  int frames = 0;                // frames of play until the win
  bool steady = false;           // wins a quarter degree either side and with turrets aimed elsewhere
  long long framesSimulated = 0;
};

Proof SolveStage(SolverGame& game, int stage, const SolverOptions& options = {});
// The order headings are tried in from a ball at `from`.
std::vector<float> HeadingOrder(Engine::Vector3 from, Engine::Vector3 target, int headings);

}  // namespace Baltrix::Levels
