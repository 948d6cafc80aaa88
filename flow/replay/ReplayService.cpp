/*
 * Turns a played stage into a Replay, and drives a Replay back through the same game objects, from
 * two hooks on the world's frame. The Input hook adds the frame's time step or gives the recorded
 * inputs; the Render hook takes the state hash, then hands a finished attempt on or settles the
 * verdict. Both directions count frames from base_, so they must agree on which world frame is 0.
 * Once playing_ is set, the calls that record do nothing.
 */
#include "flow/replay/ReplayService.h"

#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "flow/replay/ReplayArchive.h"
#include "foundation/json/JsonRecordWriter.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/obstacles/ObstacleController_Turret.h"
#include "gameplay/player/FloatingJoystick.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/tracks/TrackController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "ui/UIManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>

namespace Baltrix {

namespace {

// Sixteen digits with leading zeros, plus the terminator: 255 gives 00000000000000ff.
std::string Hex(std::uint64_t h) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// A running hash: each byte is xored in, then the whole is multiplied. Integers go in low byte
// first by shifting, so the result does not depend on the machine's byte order. Stage keys and
// checkpoints in stored replays hold these values, so a change here makes those replays refused or
// diverged.
struct Fnv {
  std::uint64_t h = 1469598103934665603ull;
  void Add(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  }
  void Add(Engine::Vector3 p) {
    // The exact bits are hashed, so 0.0 and -0.0 count as different positions.
    for (float c : {p.x, p.y, p.z}) Add(std::bit_cast<std::uint32_t>(c));
  }
  void Add(const std::string& s) {
    for (unsigned char c : s) {
      h ^= c;
      h *= 1099511628211ull;
    }
  }
};

std::vector<ObstacleController_Turret*> Turrets(Engine::World& world) {
  std::vector<ObstacleController_Turret*> out;
  for (ObstacleController_Turret* t : world.FindObjectsOfType<ObstacleController_Turret>())
    if (t->gameObject().activeInHierarchy()) out.push_back(t);
  return out;
}

}  // namespace

std::string StageKey(std::int32_t stage) {
  const TableManager* tables = TableManager::Instance();
  if (!tables || stage < 0 || static_cast<std::size_t>(stage) >= tables->Maps().StageDeployList.size()) return {};
  StageData layout = tables->Maps().StageDeployList[static_cast<std::size_t>(stage)];
  // Ordered, so fields are written in the order of the layout's field list. Renaming or reordering
  // them changes the key just as a changed value does.
  nlohmann::ordered_json out;
  NorrikLab::JsonRecordWriter writer(out);
  layout.Fields(writer);
  Fnv f;
  f.Add(out.dump());
  return Hex(f.h);
}

ReplayService::ReplayService(Engine::World& world) : onRecorded(KeepReplay), world_(world) {
  world.AddPhaseHandler(Engine::Phase::Input, [this] { BeginFrame(); });
  world.AddPhaseHandler(Engine::Phase::Render, [this] { EndFrame(); });
}

// Negative before the replay's first frame: with base_ at 101, world frame 100 gives -1 and 101
// gives 0.
int ReplayService::FrameIndex() const { return static_cast<int>(world_.time.frameCount - base_); }

void ReplayService::OnStageBuilt(std::int32_t stage, std::int32_t ball) {
  if (playing_ || !recordAttempts) return;  // a replay's own build is not an attempt
  Replay r;
  r.game = GameVersion();
  r.stage = stage;
  r.stageKey = StageKey(stage);
  r.ball = ball;
  r.random = world_.Service<Engine::GameRandom>().State();
  // True between this frame's Input and Render hooks. Built there in world frame 100, the attempt
  // has base_ 100, and its first step is added below because BeginFrame has already run. Built
  // outside them, it has base_ 101 and gets that step from BeginFrame.
  r.builtInStep = inStepFrame_ == world_.time.frameCount;
  // The position is what Play recognises a turret by, so the order in which the world lists them
  // does not matter.
  for (ObstacleController_Turret* t : Turrets(world_))
    r.turrets.push_back({t->transform().position(), t->RotateTarget ? t->RotateTarget->rotation() : Engine::Quaternion{}, t->DelayTime});
  base_ = world_.time.frameCount + (r.builtInStep ? 0 : 1);
  // An end still waiting belongs to the former attempt and would otherwise be attached to this
  // one.
  pendingEnd_.reset();
  if (r.builtInStep) r.AddStep(world_.time.unscaledDeltaTime);
  recording_ = std::move(r);
}

void ReplayService::OnAimStart(bool late) {
  if (recording_ && !playing_) recording_->inputs.push_back({FrameIndex(), ReplayInputKind::Press, {0, 0}, late});
}

void ReplayService::OnRelease(Engine::Vector2 heading, bool late) {
  if (recording_ && !playing_) recording_->inputs.push_back({FrameIndex(), ReplayInputKind::Release, heading, late});
}

void ReplayService::OnRevive() {
  if (recording_ && !playing_) recording_->inputs.push_back({FrameIndex(), ReplayInputKind::Revive, {0, 0}});
}

// Needs recording_ to be set. It works on a copy, so the recording can go on growing after a round
// end. An end in frame 41 gives 42 frames, and a release with heading {0, 0} is not counted as a
// launch.
Replay ReplayService::Finished() const {
  Replay r = *recording_;
  r.frames = FrameIndex() + 1;
  r.launches = 0;
  for (const ReplayInput& i : r.inputs)
    r.launches += i.kind == ReplayInputKind::Release && (i.heading.x != 0 || i.heading.y != 0);
  return r;
}

void ReplayService::Watch(const Replay& replay) {
  if (onWatch) onWatch(replay);
  else Engine::Debug::LogWarning("a replay to watch, but nothing here plays it");
}

void ReplayService::OnRoundEnd(bool victory, std::int32_t gold) {
  if (playing_) {
    // The first end settles the verdict, and later ones change nothing. The launches are the
    // recorded number, not counted again.
    if (!verdict_) {
      ended_ = true;
      verdict_ = ReplayVerdict{victory ? "clear" : "fail", FrameIndex() + 1, gold, playing_->launches, -1};
    }
    return;
  }
  // Handed on at the end of this frame, with the frame's checkpoint: a replay compares states
  // there, never halfway through a frame.
  if (recording_) pendingEnd_ = {victory ? "clear" : "fail", 0, gold, 0, -1};
}

void ReplayService::BeginFrame() {
  inStepFrame_ = world_.time.frameCount;
  if (recording_ && !playing_) {
    // Frame 0 of a stage built in step is left out, as OnStageBuilt has already added its step.
    if (FrameIndex() > 0 || !recording_->builtInStep) recording_->AddStep(world_.time.unscaledDeltaTime);
    return;
  }
  if (playing_ && !verdict_) GiveInputs(false);
}

void ReplayService::GiveInputs(bool late) {
  const int frame = FrameIndex();
  // Inputs of one frame keep their order; the late ones wait for the frame's end.
  while (nextInput_ < playing_->inputs.size() && playing_->inputs[nextInput_].frame <= frame) {
    const ReplayInput& input = playing_->inputs[nextInput_];
    // Order wins over lateness. With a press, a late release and a second press all in frame 10,
    // the early call gives the first press and stops; the late call gives the release and then the
    // second press.
    if (input.frame == frame && input.late && !late) break;
    Give(input);
    ++nextInput_;
  }
}

// An input whose joystick or game manager is not there is passed over, yet GiveInputs still moves
// on to the next.
void ReplayService::Give(const ReplayInput& input) {
  GameManager* game = GameManager::Instance();
  FloatingJoystick* aim = world_.FindObjectOfType<FloatingJoystick>();
  switch (input.kind) {
    case ReplayInputKind::Press:
      if (aim) aim->BeginAim();
      break;
    case ReplayInputKind::Release:
      // The flat heading is laid on the x-z plane: {0.6, 0.8} becomes {0.6, 0, 0.8}.
      if (aim) aim->Release({input.heading.x, 0, input.heading.y});
      break;
    case ReplayInputKind::Revive:
      if (game) game->OnPlayerRevive();
      if (UIManager* ui = UIManager::Instance()) ui->OnInGameUI_Setting();
      break;
  }
}

void ReplayService::EndFrame() {
  inStepFrame_ = -1;
  if (recording_ && !playing_) {
    const int frame = FrameIndex();
    if (frame >= 0 && (frame % Replay::CheckpointEvery == 0 || pendingEnd_))
      recording_->checkpoints.push_back({frame, StateHash()});
    if (pendingEnd_) {
      // Copied after the checkpoint above is added, so the replay handed on includes the state of
      // its last frame.
      Replay r = Finished();
      r.result = pendingEnd_->result;
      r.gold = pendingEnd_->gold;
      pendingEnd_.reset();
      if (onRecorded) onRecorded(r);
    }
    return;
  }
  if (!playing_ || verdict_) return;
  // Late inputs go in before the hash is taken, so whatever they move is part of the state
  // compared.
  GiveInputs(true);
  const int frame = FrameIndex();
  const std::string hash = StateHash();
  hashes_.push_back(hash);
  // Checkpoints of earlier frames are stepped over, so a hash is only ever compared with one of
  // its own frame; a frame without a checkpoint cannot diverge.
  while (nextCheckpoint_ < playing_->checkpoints.size() && playing_->checkpoints[nextCheckpoint_].frame < frame)
    ++nextCheckpoint_;
  const bool diverged = nextCheckpoint_ < playing_->checkpoints.size() &&
                        playing_->checkpoints[nextCheckpoint_].frame == frame &&
                        playing_->checkpoints[nextCheckpoint_].hash != hash;
  // Stopped short of an end of its own: at a checkpoint that differs, or past its last frame.
  if (diverged || (frame + 1 >= playing_->frames && !ended_)) {
    const GameManager* game = GameManager::Instance();
    // The result stays empty here. A replay of 300 frames that never differs stops at index 299
    // with frames 300 and divergedAt -1.
    verdict_ = ReplayVerdict{"", frame + 1, game ? game->AcquireGold : 0, playing_->launches, diverged ? frame : -1};
  }
}

void ReplayService::Play(const Replay& replay) {
  if (replay.game != GameVersion())
    throw ReplayError("replay: recorded by version " + replay.game + " of the game; this is " + GameVersion());
  const std::string key = StageKey(replay.stage);
  if (key.empty()) throw ReplayError("replay: this game has no stage " + std::to_string(replay.stage));
  if (key != replay.stageKey) throw ReplayError("replay: stage " + std::to_string(replay.stage) + " has changed since it was recorded");
  GameManager* game = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  if (!game || !ui) throw ReplayError("replay: no game to play it in");
  // playing_ has to be set before the stage is built below, because OnStageBuilt checks it to
  // ignore this build. The checks above come first, so a replay they refuse leaves the service's
  // state as it was.
  recording_.reset();
  playing_ = replay;
  nextInput_ = 0;
  nextCheckpoint_ = 0;
  ended_ = false;
  verdict_.reset();
  hashes_.clear();
  game->SelectedStage = replay.stage;
  game->PlayerBallIndex = replay.ball;
  ui->OnInGameUI_Setting();
  game->OnGameStartSetting();
  if (!game->IsPlaying) throw ReplayError("replay: stage " + std::to_string(replay.stage) + " could not be built");
  // Set after the build, so random numbers drawn while building do not shift those drawn in play.
  world_.Service<Engine::GameRandom>().SetState(replay.random);
  for (ObstacleController_Turret* t : Turrets(world_))
    for (const TurretStart& start : replay.turrets)
      if (start.position == t->transform().position()) {
        if (t->RotateTarget) t->RotateTarget->SetRotation(start.rotation);
        t->DelayTime = start.delay;
      }
  // A stage built inside frame 0 of the recording is built before it here: that frame is the next.
  base_ = world_.time.frameCount + 1;
}

// Meant to be asked between frames, hence the + 1: right after Play the index is -1, and this
// gives the step of frame 0.
float ReplayService::NextStep() const {
  if (!playing_) return 1.0f / 60;
  return playing_->StepAt(FrameIndex() + 1);
}

std::string ReplayService::StateHash() const {
  // Pooled pieces sit in the world in the order they were first made, which depends on what was
  // played before: the positions are hashed in an order of their own.
  std::vector<std::array<std::uint32_t, 3>> movers;
  const auto add = [&](Engine::Vector3 p) {
    movers.push_back({std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y), std::bit_cast<std::uint32_t>(p.z)});
  };
  for (ObstacleController* o : world_.FindObjectsOfType<ObstacleController>()) add(o->transform().position());
  for (TrackController* t : world_.FindObjectsOfType<TrackController>()) add(t->transform().position());
  // The order compares bit patterns, not sizes, so negative coordinates come after positive ones.
  // That is enough, as the same set of positions always sorts the same way.
  std::sort(movers.begin(), movers.end());
  Fnv f;
  if (const PlayerController* ball = PlayerController::Instance()) f.Add(ball->transform().position());
  for (const auto& m : movers)
    for (std::uint32_t c : m) f.Add(c);
  return Hex(f.h);
}

}  // namespace Baltrix
