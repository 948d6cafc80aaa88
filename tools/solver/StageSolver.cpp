#include "tools/solver/StageSolver.h"

#include <algorithm>
#include <cmath>

namespace Baltrix::Levels {

namespace {

struct Node {
  std::vector<Launch> launches;
  int restFrame = 0;
  Engine::Vector3 position{0, 0, 0};
};

float AngleBetween(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

constexpr float kAimWindow = 2.0f;   // degrees either side of the straight line tried first
constexpr float kCoarseStep = 5.0f;  // degrees between the headings of the sweep
constexpr float kSamePlace = 0.1f;   // resting places closer than this count as one
// A win is kept only if headings this far either side win too (a hand replaying it aims a
// little off) and it wins whatever way the bullet turrets point at the start (a turret reused
// from the pool starts aimed wherever it last pointed, so later in a session they differ).
constexpr float kSteadyDegrees = 0.25f;
constexpr float kTurretTurns[] = {90.0f, 180.0f, 270.0f};

bool Steady(SolverGame& game, int stage, std::vector<Launch> launches, int maxFrames) {
  const float heading = launches.back().heading;
  for (float side : {-kSteadyDegrees, kSteadyDegrees}) {
    launches.back().heading = heading + side;
    if (game.Play(stage, launches, maxFrames).result != Outcome::Won) return false;
  }
  launches.back().heading = heading;
  bool steady = true;
  for (float turn : kTurretTurns) {
    game.turretHeadTurn = turn;
    steady = steady && game.Play(stage, launches, maxFrames).result == Outcome::Won;
  }
  game.turretHeadTurn = 0;
  return steady;
}

// A win found in a world that played on after ended rounds, played again from a fresh load.
bool WinsFresh(SolverGame& game, int stage, const std::vector<Launch>& launches, int maxFrames, int frames) {
  game.freshAfterEnd = true;
  game.Reload();
  const Outcome out = game.Play(stage, launches, maxFrames);
  game.freshAfterEnd = false;
  return out.result == Outcome::Won && out.frames == frames;
}

}  // namespace

std::vector<float> HeadingOrder(Engine::Vector3 from, Engine::Vector3 target, int headings) {
  const float step = 360.0f / static_cast<float>(headings);
  const float direct = std::atan2(target.x - from.x, target.z - from.z) * 57.29578f;
  std::vector<std::pair<float, float>> keyed;  // (rank, heading)
  for (int i = 0; i < headings; ++i) {
    const float h = static_cast<float>(i) * step;
    const float off = AngleBetween(h, direct);
    const bool coarse = std::fmod(h, kCoarseStep) < step * 0.5f;
    const float band = off <= kAimWindow ? 0.0f : coarse ? 1000.0f : 2000.0f;
    keyed.emplace_back(band + off, h);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<float> out;
  for (const auto& k : keyed) out.push_back(k.second);
  return out;
}

Proof SolveStage(SolverGame& game, int stage, const SolverOptions& options) {
  Proof proof;
  proof.stage = stage;
  const long long before = game.FramesStepped();
  const PlayingOn session(game);
  // The ball's starting place, as the round starts it.
  Outcome start = game.Play(stage, {}, 1);
  const Engine::Vector3 finish = game.FinishPosition();
  std::vector<Node> level = {Node{{}, 0, start.position}};
  Proof shaky;  // the first win found, kept in case no steady one turns up
  for (int launch = 0; launch < options.maxLaunches && !level.empty(); ++launch) {
    const bool last = launch + 1 == options.maxLaunches;
    std::vector<Node> rests, flights;
    std::vector<std::pair<float, Node>> misses;  // (closest approach, launch to re-aim after)
    std::vector<Bounce> bounces;
    for (const Node& node : level) {
      int resting = 0;
      misses.clear();
      for (float heading : HeadingOrder(node.position, finish, options.headings)) {
        std::vector<Launch> launches = node.launches;
        launches.push_back({node.restFrame, heading});
        const int maxFrames = node.restFrame + options.maxFramesPerLaunch;
        const Outcome out = game.Play(stage, launches, maxFrames, last ? nullptr : &bounces);
        if (out.result == Outcome::Won && WinsFresh(game, stage, launches, maxFrames, out.frames)) {
          const bool steady = Steady(game, stage, launches, maxFrames);
          Proof& keep = steady ? proof : shaky;
          if (!keep.won) {
            keep.won = true;
            keep.launches = launches;
            keep.frames = out.frames;
            keep.steady = steady;
          }
          if (steady) {
            proof.framesSimulated = game.FramesStepped() - before;
            return proof;
          }
          continue;
        }
        if (last) continue;
        if (out.result == Outcome::Resting) {
          const bool seen = std::any_of(rests.begin(), rests.end(), [&](const Node& n) {
            return std::fabs(n.position.x - out.position.x) < kSamePlace && std::fabs(n.position.z - out.position.z) < kSamePlace;
          });
          if (seen || resting >= options.restsPerLaunch) continue;
          ++resting;
          rests.push_back({std::move(launches), out.frames, out.position});
          continue;
        }
        // A miss that bounced: re-aiming just after one of its first bounces is a decision point.
        for (std::size_t b = 0; b < bounces.size() && static_cast<int>(b) < options.bouncesPerReaim; ++b)
          misses.push_back({out.closest, Node{launches, bounces[b].frame, bounces[b].position}});
      }
      // The misses that came nearest the finish are the ones worth re-aiming.
      std::stable_sort(misses.begin(), misses.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      std::vector<float> taken;
      for (auto& [closest, n] : misses) {
        const float heading = n.launches.back().heading;
        if (std::find(taken.begin(), taken.end(), heading) == taken.end()) {
          if (static_cast<int>(taken.size()) >= options.reaimsPerLaunch) break;
          taken.push_back(heading);
        }
        flights.push_back(std::move(n));
      }
    }
    if (shaky.won) break;  // no steady win with this many launches: the shaky one is the proof
    level = std::move(rests);
    for (Node& n : flights) level.push_back(std::move(n));
  }
  if (shaky.won) proof = std::move(shaky);
  proof.stage = stage;
  proof.framesSimulated = game.FramesStepped() - before;
  return proof;
}

}  // namespace Baltrix::Levels
