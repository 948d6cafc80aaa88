#pragma once
// A run of the game that plays a replay file instead of the player's game: it plays in a
// data folder of its own (made for the run and removed after it), so the profile is never
// touched. Headless, the replay is played as fast as it goes and its outcome printed as one
// JSON line; in a window it plays at its own pace, Space pausing, 2 doubling the speed, Escape
// leaving.
#include "flow/replay/Replay.h"

#include <filesystem>
#include <string>

namespace Baltrix::App {

class Session;
struct Options;

// The folder a replay run keeps its throwaway profile in, removed with this object.
class ReplayFolder {
 public:
  ReplayFolder() = default;
  ~ReplayFolder();
  ReplayFolder(const ReplayFolder&) = delete;
  ReplayFolder& operator=(const ReplayFolder&) = delete;
  const std::filesystem::path& Make();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// WATCH in a run of the game: the replay goes to replays/STAGE.json of the data folder and, with
// a shown window, a replay run of this game (same assets and layouts) plays it in a window of its
// own, the game waiting behind it. Offscreen and headless runs keep the file only.
void WatchInReplayRun(Session& session, const Options& options, const Replay& replay);

// The exit code: 0 when the replay played out as recorded, 1 when it diverged, 3 when it cannot
// be played (its message on standard error and in the JSON).
int RunReplay(Session& session, const std::string& file);

}  // namespace Baltrix::App
