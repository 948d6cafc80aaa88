#pragma once
// A recorded attempt at a stage: what it takes to play it again exactly. The game steps at the
// real time each frame took, so a replay keeps every frame's step (in runs of equal steps), the
// generator's state and the pooled turrets' carried-over aims at the start, and each input by
// the frame it came in: a finger down (slow motion while aiming), a release with its heading (a
// launch, or a re-aim mid-flight; (0, 0) lets go without one) and a revive. Checkpoints hash the
// ball's and the movers' positions so a replay that plays out differently says where.
#include "platform/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Baltrix {

class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ReplayInputKind { Press, Release, Revive };

struct ReplayInput {
  int frame = 0;
  ReplayInputKind kind = ReplayInputKind::Release;
  Engine::Vector2 heading{0, 0};  // x and z of a release
  // Given late in the frame (the keyboard's aim acts in the update) rather than with the
  // frame's input: played back at the frame's end, so it takes effect from the same next frame.
  bool late = false;
};

struct ReplayStep {
  float seconds = 0;
  int count = 0;
};

struct TurretStart {
  Engine::Vector3 position;  // tells the turret: pooled ones come in no fixed order
  Engine::Quaternion rotation;
  float delay = 0;
};

struct ReplayCheckpoint {
  int frame = 0;
  std::string hash;
};

struct Replay {
  static constexpr int FormatVersion = 1;
  static constexpr int CheckpointEvery = 30;  // frames

  std::string game;      // the game's version that recorded it
  std::int32_t stage = 0;  // DATA_INDEX
  std::string stageKey;  // the stage's layout, hashed: a changed stage is not this one
  std::int32_t ball = 0;   // the ball record's INDEX
  std::string random;    // the generator's state at the start
  bool builtInStep = false;  // the stage was built inside frame 0 (by a button) rather than before it
  std::vector<TurretStart> turrets;
  std::vector<ReplayStep> steps;
  std::vector<ReplayInput> inputs;
  std::vector<ReplayCheckpoint> checkpoints;
  // The outcome: "clear" or "fail", and where it stood at the end.
  std::string result;
  int frames = 0;
  std::int32_t gold = 0;
  int launches = 0;

  float Seconds() const;
  // Frame `i`'s step; the last one beyond the end.
  float StepAt(int frame) const;
  void AddStep(float seconds);
  // Fewest launches, then most gold, then the fastest.
  bool BetterClearThan(const Replay& other) const;

  std::string ToJson() const;
  // Throws ReplayError naming what is wrong (not JSON, another format or version, a bad field).
  static Replay FromJson(const std::string& text);
};

// The version this build writes into its replays.
std::string GameVersion();

// A replay file: read (ReplayError when it cannot be read or is no replay) and written whole
// (ReplayError when it cannot be).
Replay ReadReplayFile(const std::filesystem::path& file);
void WriteReplayFile(const Replay& replay, const std::filesystem::path& file);

}  // namespace Baltrix
