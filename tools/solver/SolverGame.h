#pragma once
// The real game, headless, for playing stages by program: the shipped scene loaded once, then
// each Play restarts a stage with OnGameStartSetting and aims at the given frames (counted from
// the end of OnGameStartSetting, at a fixed 1/60 s step) exactly as the console's `aim` does: a
// press on the joystick, a drag and a release over three frames, so a proof replays frame for
// frame. After a round that ended the scene is loaded afresh, so no result screen of it reaches
// the next, or (`freshAfterEnd` off) the round's ending is only cut short and the next round is
// played in the same world, as a player's session plays on. The class-wide singleton slots are
// the game's, so one SolverGame lives in a process at a time.
#include "data/stages/MapDeployInfo.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/input/Joystick.h"
#include "platform/prefs/PrefsStore.h"

#include <memory>
#include <optional>
#include <vector>

namespace Baltrix::Levels {

inline constexpr float SolverFrame = 1.0f / 60.0f;

// Frames an aiming gesture takes: press, drag, release.
inline constexpr int AimFrames = 3;

struct Launch {
  int frame = 0;      // frames stepped before the gesture's press
  float heading = 0;  // degrees; the ball sets off along (sin, 0, cos)
};

// The joystick input for a heading, rounded to the four decimals the proofs print, so the game
// gets the very input a replay of the printed `aim` gives.
Engine::Vector2 AimInput(float heading);

struct Bounce {
  int frame = 0;  // frames stepped when the new heading was seen
  Engine::Vector3 position{0, 0, 0};
};

struct Outcome {
  enum Result { Won, Lost, Resting, TimedOut } result = TimedOut;
  int frames = 0;                     // frames stepped when the result was seen
  Engine::Vector3 position{0, 0, 0};  // where the ball was then
  float closest = 0;                  // nearest the ball came to the finish after the last launch
};

class SolverGame;

// Feeds launches to the game as aiming gestures, one step a frame.
class AimSchedule {
 public:
  explicit AimSchedule(const std::vector<Launch>& launches) : launches_(launches) {}
  // Before frame `frame` of the round (frames stepped since it started) is stepped: gives the
  // gesture's step due then. True when that frame releases a launch.
  bool Before(SolverGame& game, int frame);
  bool done() const { return next_ == launches_.size(); }
  bool fingerDown() const { return fingerDown_; }

 private:
  const std::vector<Launch>& launches_;
  std::size_t next_ = 0;
  bool fingerDown_ = false;
};

class SolverGame {
 public:
  // With `layouts`, plays those layouts instead of the shipped ones (stage p = layout p).
  // `recordReplays`: the rounds are recorded as the game records a player's attempts (the
  // replay files of proofs); off, they cost only their play.
  explicit SolverGame(std::optional<MapDeployInfo> layouts = std::nullopt, bool recordReplays = false);
  ~SolverGame();
  SolverGame(const SolverGame&) = delete;
  SolverGame& operator=(const SolverGame&) = delete;

  int StageCount() const;
  // Plays stage `stage` (its DATA_INDEX) with the launches in order (each at least AimFrames
  // after the one before); after the last one, stops at the first of: round over, ball at rest,
  // `maxFrames` stepped. `bounces`, when given, gets where and when the ball's heading changed
  // (a bounce or a turn) after the last launch.
  Outcome Play(int stage, const std::vector<Launch>& launches, int maxFrames, std::vector<Bounce>* bounces = nullptr);
  Engine::Vector3 FinishPosition() const;
  // Degrees every bullet turret's head is turned by as a round starts: a turret reused from the
  // pool starts aimed wherever it last pointed, so a proof should not depend on its aim.
  float turretHeadTurn = 0;
  // Loading the scene is most of the cost of a round. With this off, a round that ended has its
  // ending routine (the result screens it would open) stopped and the next round starts in the
  // same world: the pooled pieces then start where the last round left them (a turret's aim, a
  // laser's sweep), as they do in a session, so a win found that way is confirmed on a fresh load.
  bool freshAfterEnd = true;
  // Loads the scene afresh now: what a new session of the game starts from.
  void Reload() { Load(); }
  // Frames stepped by every Play so far.
  long long FramesStepped() const { return framesStepped_; }

  // For driving the game's own flow (the campaign walk): one frame, one step of the aiming
  // gesture (0 press, 1 drag, 2 release) for the next frame, the world.
  void Step();
  void Aim(int step, float heading);
  Engine::World& world() { return *world_; }

 private:
  void Load();
  void CutEndingShort();

  std::optional<MapDeployInfo> layouts_;
  bool recordReplays_ = false;
  Engine::PrefsStore prefs_;
  std::unique_ptr<Engine::World> world_;
  Engine::Ref<Engine::Joystick> joystick_;
  long long framesStepped_ = 0;
  bool roundEnded_ = false;
};

// For as long as it lives: the game loaded afresh, then playing on after ended rounds (a reload
// costs more than a round), so what is played does not depend on what was played before.
struct PlayingOn {
  explicit PlayingOn(SolverGame& g) : game(g), fresh(g.freshAfterEnd) {
    game.Reload();
    game.freshAfterEnd = false;
  }
  ~PlayingOn() { game.freshAfterEnd = fresh; }
  PlayingOn(const PlayingOn&) = delete;
  PlayingOn& operator=(const PlayingOn&) = delete;
  SolverGame& game;
  const bool fresh;
};

}  // namespace Baltrix::Levels
