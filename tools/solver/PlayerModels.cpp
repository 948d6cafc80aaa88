#include "tools/solver/PlayerModels.h"

#include "data/tables/TableManager.h"
#include "flow/GameManager.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Baltrix::Levels {

namespace {

constexpr double kZ = 1.959964;  // the normal quantile of a 95 % interval
constexpr float kWindowStep = 0.25f;
constexpr float kWindowReach = 15.0f;  // degrees either side looked at
constexpr int kGoldSamples = 20;       // winning runs whose gold is counted

int DelayFrames(std::mt19937& rng, float maxDelay) {
  return static_cast<int>(std::floor(std::uniform_real_distribution<float>(0.0f, maxDelay)(rng) / SolverFrame));
}

// Which launches of the plan follow a rest (the player waits for the ball to stop) rather than
// a moment in flight.
std::vector<bool> AfterRest(SolverGame& game, const Proof& proof, int maxFrames) {
  std::vector<bool> rest(proof.launches.size(), false);
  for (std::size_t i = 1; i < proof.launches.size(); ++i) {
    const std::vector<Launch> before(proof.launches.begin(), proof.launches.begin() + static_cast<long>(i));
    const Outcome out = game.Play(proof.stage, before, proof.launches[i].frame + maxFrames);
    rest[i] = out.result == Outcome::Resting && out.frames == proof.launches[i].frame;
  }
  return rest;
}

struct Attempt {
  Outcome outcome;
  std::vector<Launch> launches;
};

// The plan played by a player who aims launch i at its heading plus `offsets[i]` and releases it
// `delays[i]` frames late: a rest re-aim waits for the ball to stop wherever it stops, a mid-flight
// one keeps the plan's gap to the launch before.
Attempt PlayPlan(SolverGame& game, const Proof& plan, const std::vector<bool>& afterRest, const std::vector<float>& offsets,
                 const std::vector<int>& delays, int maxFrames) {
  const std::size_t n = plan.launches.size();
  const auto frameOf = [&](std::size_t i, const Attempt& a) {
    if (i == 0) return plan.launches[0].frame + delays[0];
    const int previous = a.launches.back().frame;
    const int due = afterRest[i] ? a.outcome.frames : previous + plan.launches[i].frame - plan.launches[i - 1].frame;
    return std::max(due + delays[i], previous + AimFrames);
  };
  Attempt a;
  for (std::size_t i = 0; i < n; ++i) {
    a.launches.push_back({frameOf(i, a), plan.launches[i].heading + offsets[i]});
    // Played to the next mid-flight re-aim, or until the ball rests or the round ends.
    const bool midFlightNext = i + 1 < n && !afterRest[i + 1];
    const int until = midFlightNext ? frameOf(i + 1, a) : a.launches.back().frame + maxFrames;
    a.outcome = game.Play(plan.stage, a.launches, until);
    if (a.outcome.result == Outcome::Won || a.outcome.result == Outcome::Lost) return a;
  }
  return a;
}

// One attempt of a model: each launch aimed with its error and released late.
Attempt Play(SolverGame& game, const Proof& plan, const std::vector<bool>& afterRest, const PlayerModel& model,
             std::mt19937& rng, int maxFrames) {
  std::normal_distribution<float> aim(0.0f, model.headingSigma);
  std::vector<float> offsets;
  std::vector<int> delays;
  for (std::size_t i = 0; i < plan.launches.size(); ++i) {
    offsets.push_back(aim(rng));
    delays.push_back(DelayFrames(rng, model.maxDelay));
  }
  return PlayPlan(game, plan, afterRest, offsets, delays, maxFrames);
}

// The gold a won run collects (counted as each coin is touched or a turret drops one).
int GoldOf(SolverGame& game, int stage, const std::vector<Launch>& launches, int frames) {
  game.Play(stage, launches, frames);
  return GameManager::Instance()->AcquireGold;
}

// Items a turret of row `row` (from 1) drops: while their count is below its GOLD.
template <class Rows>
int Drops(const Rows& rows, int row) {
  if (!rows || row < 1 || row > static_cast<int>(rows->size())) return 0;
  return static_cast<int>(std::ceil((*rows)[static_cast<std::size_t>(row - 1)]->GOLD));
}

// Coins at their coin value, and a gold piece for each item the turrets drop.
int GoldOnStage(const TableManager& tables, const StageData& layout) {
  int gold = 0;
  const auto turret = [&](const std::string& name, int row) {
    if (name == "Turret_Bullet" || name == "Track_Bullet") gold += Drops(tables.Timer_TurretList, row);
    if (name == "Turret_Laser" || name == "Track_Laser") gold += Drops(tables.Laser_TurretList, row);
  };
  for (const auto& piece : layout.ObstacleDeployList) {
    if (piece.Name == "Gold") gold += tables.Config_Property.GOLD_ITEM_VALUE;
    turret(piece.Name, piece.Index);
  }
  for (const auto& track : layout.TrackObstacle_DeployList) turret(track.Name, track.ObstacleIndex);
  return gold;
}

struct Window {
  float width = 0;   // degrees
  float centre = 0;  // the heading in its middle: what a player who knows the stage aims at
};

// The run of headings round launch `launch` of the plan with which the plan, played without error
// (a rest re-aim at the ball's own rest), still wins.
Window WindowOf(SolverGame& game, const Proof& plan, const std::vector<bool>& afterRest, std::size_t launch, int maxFrames) {
  const std::vector<int> onTime(plan.launches.size(), 0);
  std::vector<float> offsets(plan.launches.size(), 0.0f);
  const auto wins = [&](float offset) {
    offsets[launch] = offset;
    return PlayPlan(game, plan, afterRest, offsets, onTime, maxFrames).outcome.result == Outcome::Won;
  };
  float low = 0, high = 0;
  while (low < kWindowReach && wins(-low - kWindowStep)) low += kWindowStep;
  while (high < kWindowReach && wins(high + kWindowStep)) high += kWindowStep;
  // Each heading stands for a quarter degree round it.
  return {low + high + kWindowStep, plan.launches[launch].heading + (high - low) / 2};
}

// Where one launch wins, at each of `headings` evenly spaced headings from 0°.
std::vector<bool> Sweep(SolverGame& game, int stage, int headings, int maxFrames) {
  std::vector<bool> wins;
  for (int i = 0; i < headings; ++i)
    wins.push_back(game.Play(stage, {{0, 360.0f * static_cast<float>(i) / static_cast<float>(headings)}}, maxFrames).result == Outcome::Won);
  return wins;
}

// The heading in the middle of the longest run of wins (round the circle); `fallback` when no
// heading or every heading wins.
float MiddleOfWidestRun(const std::vector<bool>& wins, float fallback) {
  const int n = static_cast<int>(wins.size());
  int best = 0, bestStart = 0;
  for (int start = 0; start < n; ++start) {
    if (!wins[static_cast<std::size_t>(start)] || wins[static_cast<std::size_t>((start + n - 1) % n)]) continue;
    int length = 0;
    while (length < n && wins[static_cast<std::size_t>((start + length) % n)]) ++length;
    if (length > best) best = length, bestStart = start;
  }
  if (best == 0 || best == n) return fallback;  // no heading or every heading wins
  // A heading of the sweep, so one known to win.
  return 360.0f * static_cast<float>((bestStart + (best - 1) / 2) % n) / static_cast<float>(n);
}

}  // namespace

double Rate::low() const {
  if (!attempts) return 0;
  const double n = attempts, p = share(), z2 = kZ * kZ;
  return std::max(0.0, (p + z2 / (2 * n) - kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n))) / (1 + z2 / n));
}

double Rate::high() const {
  if (!attempts) return 0;
  const double n = attempts, p = share(), z2 = kZ * kZ;
  return std::min(1.0, (p + z2 / (2 * n) + kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n))) / (1 + z2 / n));
}

StageFigures MeasureStage(SolverGame& game, const Proof& proof, const FigureOptions& options) {
  StageFigures f;
  const PlayingOn session(game);
  const TableManager& tables = *TableManager::Instance();
  f.goldOnStage = GoldOnStage(tables, tables.Maps().StageDeployList.at(static_cast<std::size_t>(proof.stage)));
  f.goldWon = GoldOf(game, proof.stage, proof.launches, proof.frames);

  const std::vector<bool> sweep = Sweep(game, proof.stage, options.sweepHeadings, options.maxFrames);
  f.random.attempts = static_cast<int>(sweep.size());
  f.random.wins = static_cast<int>(std::count(sweep.begin(), sweep.end(), true));
  // The models aim at the middle of each launch's window, not at the edge a search may have hit.
  Proof plan = proof;
  if (plan.launches.size() == 1) plan.launches[0].heading = MiddleOfWidestRun(sweep, proof.launches[0].heading);
  const std::vector<bool> afterRest = AfterRest(game, proof, options.maxFrames);
  for (std::size_t l = 0; l < plan.launches.size(); ++l) {
    const Window w = WindowOf(game, plan, afterRest, l, options.maxFrames);
    f.windows.push_back(w.width);
    plan.launches[l].heading = w.centre;
  }
  std::mt19937 rng(options.seed);
  int goldSamples = 0;
  for (const PlayerModel* model : {&Novice, &Skilled}) {
    Rate& rate = model == &Novice ? f.novice : f.skilled;
    for (int i = 0; i < options.attempts; ++i) {
      const Attempt a = Play(game, plan, afterRest, *model, rng, options.maxFrames);
      ++rate.attempts;
      if (a.outcome.result != Outcome::Won) continue;
      ++rate.wins;
      if (goldSamples++ < kGoldSamples) f.goldWon = std::max(f.goldWon, GoldOf(game, proof.stage, a.launches, a.outcome.frames));
    }
  }
  // The line the models aim at, without error: played last, so the figures above do not depend on it.
  const std::vector<float> onLine(plan.launches.size(), 0.0f);
  const std::vector<int> onTime(plan.launches.size(), 0);
  const Attempt safest = PlayPlan(game, plan, afterRest, onLine, onTime, options.maxFrames);
  if (safest.outcome.result == Outcome::Won) f.goldSafest = GameManager::Instance()->AcquireGold;
  return f;
}

}  // namespace Baltrix::Levels
