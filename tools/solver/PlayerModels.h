#pragma once
// How hard a stage is for people: simulated players who follow a proof's plan with human error
// (a heading drawn around the planned one, a release a little late, re-aiming when the ball
// rests or at the plan's mid-flight re-aims), played many times from seeded draws, and what a
// blind player gets (one launch, its heading anywhere: a sweep of evenly spaced headings). A plan
// of one launch aims at the middle of the widest run of winning headings of that sweep, a longer
// plan at the middle of each launch's window round the proof's heading. The figures
// docs/stages.md shows.
#include "tools/solver/StageSolver.h"

#include <cstdint>
#include <vector>

namespace Baltrix::Levels {

struct PlayerModel {
  const char* name;
  float headingSigma;  // degrees, the standard deviation of the aim around the planned heading
  float maxDelay;      // seconds, the release comes uniformly up to this late
};

inline constexpr PlayerModel Novice{"novice", 3.0f, 0.4f};
inline constexpr PlayerModel Skilled{"skilled", 1.0f, 0.15f};

struct Rate {
  int wins = 0;
  int attempts = 0;
  double share() const { return attempts ? static_cast<double>(wins) / attempts : 0; }
  // The 95 % Wilson score interval of the share.
  double low() const;
  double high() const;
};

// The safest line's gold when it does not win (or was not measured).
inline constexpr int NoGold = -1;

struct StageFigures {
  Rate novice, skilled;
  Rate random;                      // one launch at each heading of an even sweep
  std::vector<float> windows;       // degrees: the run of winning headings round each planned one
  int goldWon = 0;                  // the most gold a winning run collected (proof or model)
  int goldSafest = NoGold;          // the plan's gold played without error at each window's middle
  int goldOnStage = 0;              // coins on the stage times a coin's value
};

struct FigureOptions {
  int attempts = 200;       // per model
  int sweepHeadings = 720;  // blind launches, evenly round the circle
  std::uint32_t seed = 1;
  int maxFrames = 1200;      // 20 s after the last launch
};

// Plays `proof` (which must be won) the ways above; deterministic for a seed and a fresh game.
StageFigures MeasureStage(SolverGame& game, const Proof& proof, const FigureOptions& options = {});

}  // namespace Baltrix::Levels
