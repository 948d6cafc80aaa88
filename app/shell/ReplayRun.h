#pragma once
// A run of the game that plays a replay file instead of the player's game: it plays in a
// data folder of its own (made for the run and removed after it), so the profile is never
// touched. Headless, the replay is played as fast as it goes and its outcome printed as one
// JSON line; in a window it plays at its own pace, Space pausing, 2 doubling the speed, Escape
// leaving.
#include "flow/replay/Replay.h"

#include <ctime>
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

// What a replay run plays and where it writes.
struct ReplayRunFiles {
  std::string replay;  // the replay file
  std::string frameStates;  // when named: each frame's state hash as it played, one a line
  std::filesystem::path exports;  // where the bar's EXPORT writes (in the player's data folder); empty: nowhere
};

// The folder of a data folder that exported replays go to.
std::filesystem::path ReplayExportFolder(const std::filesystem::path& dataDir);

// Writes `replay` into `folder` (made when missing) as replay-STAGE-DATE-TIME.json, STAGE as the
// player knows it ("3-2"), never over an earlier file; the file written. Throws ReplayError.
std::filesystem::path ExportReplay(const Replay& replay, const std::string& stageLabel,
                                   const std::filesystem::path& folder, std::time_t when);

// The exit code: 0 when the replay played out as recorded, 1 when it diverged, 3 when it cannot
// be played (its message on standard error and in the JSON).
int RunReplay(Session& session, const ReplayRunFiles& files);

}  // namespace Baltrix::App
