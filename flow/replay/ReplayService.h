#pragma once
// Records every attempt at a stage and plays a recorded one back. Recording starts when a stage
// is built and follows the frames the world steps (their real time, the aiming inputs, revives);
// at each round end the attempt so far goes to onRecorded (a revive continues it, and the next
// end gives the longer one). Playing builds the replay's stage with the generator's and the
// turrets' state of the recording, gives its inputs at their frames and compares the
// checkpoints: the first that differs marks the replay diverged. A replay plays in a world of
// its own run (see --replay), as the game's rules act on the profile while it plays.
#include "flow/replay/Replay.h"
#include "platform/core/World.h"

#include <functional>
#include <optional>

namespace Baltrix {

struct ReplayVerdict {
  std::string result;  // "clear", "fail", or "" when it had not ended by its last frame
  int frames = 0;
  std::int32_t gold = 0;
  int launches = 0;
  int divergedAt = -1;  // the first checkpoint frame that differs, -1 when none did
};

class ReplayService : public Engine::WorldService {
 public:
  explicit ReplayService(Engine::World& world);

  // The game tells of what a replay keeps.
  void OnStageBuilt(std::int32_t stage, std::int32_t ball);
  // `late`: in a component's update rather than with the frame's input.
  void OnAimStart(bool late = false);
  void OnRelease(Engine::Vector2 heading, bool late = false);
  void OnRevive();
  void OnRoundEnd(bool victory, std::int32_t gold);
  std::function<void(const Replay&)> onRecorded;
  // Off, no attempt is recorded: for tools that play thousands of rounds nobody will watch.
  bool recordAttempts = true;

  // The player asked to watch a replay: the run of the game hands it to a replay run of its own.
  void Watch(const Replay& replay);
  std::function<void(const Replay&)> onWatch;

  // Builds the replay's stage now and plays it from the next frame. Throws ReplayError when it
  // cannot be played here: another game version, a stage this game lacks or that has changed.
  void Play(const Replay& replay);
  bool playing() const { return playing_.has_value(); }
  // The real time the replay's next frame takes: step the world by it.
  float NextStep() const;
  // Set once the replay has played its last frame (or ended).
  const std::optional<ReplayVerdict>& verdict() const { return verdict_; }
  // Each frame's position hash, as the replay played (for determinism checks).
  const std::vector<std::string>& playedHashes() const { return hashes_; }

  // The hash of what moves: the ball and every obstacle and track.
  std::string StateHash() const;

 private:
  int FrameIndex() const;
  void BeginFrame();
  void EndFrame();
  void Give(const ReplayInput& input);
  // The inputs of this frame given at this point of it (with its input, or late).
  void GiveInputs(bool late);
  Replay Finished() const;

  Engine::World& world_;
  std::int64_t inStepFrame_ = -1;
  std::optional<Replay> recording_;
  std::int64_t base_ = 0;  // the world frame that is the replay's frame 0
  std::optional<ReplayVerdict> pendingEnd_;  // a round ended in this frame
  std::optional<Replay> playing_;
  std::size_t nextInput_ = 0;
  std::size_t nextCheckpoint_ = 0;
  bool ended_ = false;
  std::optional<ReplayVerdict> verdict_;
  std::vector<std::string> hashes_;
};

// The key of a stage's layout as this game has it; empty when there is no such stage.
std::string StageKey(std::int32_t stage);

}  // namespace Baltrix
