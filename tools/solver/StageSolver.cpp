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
// A win is kept only if headings this far either side win too: a replay aims through the
// on-screen joystick, whose pixels round the heading a little.
constexpr float kSteadyDegrees = 0.25f;

bool WinsEitherSide(SolverGame& game, int stage, std::vector<Launch> launches, int maxFrames) {
  const float heading = launches.back().heading;
  for (float side : {-kSteadyDegrees, kSteadyDegrees}) {
    launches.back().heading = heading + side;
    if (game.Play(stage, launches, maxFrames).result != Outcome::Won) return false;
  }
  return true;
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
  // The ball's starting place, as the round starts it.
  Outcome start = game.Play(stage, {}, 1);
  const Engine::Vector3 finish = game.FinishPosition();
  std::vector<Node> level = {Node{{}, 0, start.position}};
  Proof shaky;  // the first win found, kept in case no steady one turns up
  for (int launch = 0; launch < options.maxLaunches && !level.empty(); ++launch) {
    std::vector<Node> next;
    for (const Node& node : level) {
      int rests = 0;
      for (float heading : HeadingOrder(node.position, finish, options.headings)) {
        std::vector<Launch> launches = node.launches;
        launches.push_back({node.restFrame, heading});
        const Outcome out = game.Play(stage, launches, node.restFrame + options.maxFramesPerLaunch);
        if (out.result == Outcome::Won) {
          const bool steady = WinsEitherSide(game, stage, launches, node.restFrame + options.maxFramesPerLaunch);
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
        if (out.result != Outcome::Resting || rests >= options.restsPerLaunch) continue;
        const bool seen = std::any_of(next.begin(), next.end(), [&](const Node& n) {
          return std::fabs(n.position.x - out.position.x) < kSamePlace && std::fabs(n.position.z - out.position.z) < kSamePlace;
        });
        if (seen) continue;
        ++rests;
        next.push_back({std::move(launches), out.frames, out.position});
      }
    }
    level = std::move(next);
    if (shaky.won) break;  // no steady win with this many launches: the shaky one is the proof
  }
  if (shaky.won) proof = std::move(shaky);
  proof.stage = stage;
  proof.framesSimulated = game.FramesStepped() - before;
  return proof;
}

}  // namespace Baltrix::Levels
