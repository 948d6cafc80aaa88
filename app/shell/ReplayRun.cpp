/*
 * Plays recorded attempts and writes them to files. RunReplay loads one into the ReplayService and
 * steps the world until there is a verdict, then prints it as a JSON line; in a shown window Watch
 * does the stepping, with pause, speed and export. WatchInReplayRun serves a game in progress: it
 * writes the attempt to a file and starts a second process to show it. The service supplies the
 * length of each step played, so a replay does not depend on the speed of the machine.
 */
#include "app/shell/ReplayRun.h"

#include "app/shell/Session.h"
#include "flow/replay/ReplayService.h"
#include "app/shell/Options.h"
#include "platform/core/Log.h"
#include "platform/os/DetachedProcess.h"
#include "ui/ReplayControls.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <thread>

namespace Baltrix::App {

namespace fs = std::filesystem;

ReplayFolder::~ReplayFolder() {
  std::error_code ec;
  // Nothing is removed unless Make succeeded. The error code keeps a failed removal from throwing
  // out of the destructor.
  if (!path_.empty()) fs::remove_all(path_, ec);
}

const fs::path& ReplayFolder::Make() {
  std::string pattern = (fs::temp_directory_path() / "baltrix-replay-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so pattern must be a modifiable string.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder to play the replay in");
  path_ = pattern;
  return path_;
}

namespace {

void Print(const nlohmann::json& j) {
  const std::string line = j.dump();
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  // Flushed at once, so a program reading through a pipe gets the line without waiting for the
  // exit.
  std::fflush(stdout);
}

Engine::Message EndText(const ReplayVerdict& v) {
  // Divergence is tested first: once the run has left the recording, its result says nothing about
  // the recorded attempt.
  if (v.divergedAt >= 0) return Engine::Tr("DIVERGED");
  if (v.result == "clear") return Engine::Tr("CLEAR");
  return v.result.empty() ? Engine::Tr("END") : Engine::Tr("FAILED");
}

// A path as the player reads it: the home folder as "~".
std::string ShownPath(const fs::path& file) {
  const std::string text = file.string();
  const char* home = std::getenv("HOME");
  // The slash belongs to the prefix, so with the home folder "/home/a", "/home/a/x" becomes "~/x"
  // while "/home/ab/x" stays as it is.
  const std::string prefix = home && *home ? std::string(home) + "/" : std::string();
  return !prefix.empty() && text.starts_with(prefix) ? "~/" + text.substr(prefix.size()) : text;
}

void Export(ReplayControls& controls, const Replay& replay, const fs::path& folder) {
  try {
    const fs::path file = ExportReplay(replay, controls.stageLabel(), folder, std::time(nullptr));
    Engine::Debug::Log("replay exported to " + file.string());
    controls.ShowExported(ShownPath(file.parent_path()) + "/", file.filename().string());
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("cannot export the replay: ") + e.what());
    controls.ShowExportFailed();
  }
}

// Steps the replay in a shown window at its own pace until it ends or the player leaves, with
// the replay bar's buttons and their keys.
void Watch(Session& session, ReplayService& replay, const Replay& played, const fs::path& exports) {
  Display& display = *session.display();
  ReplayControls* controls = session.world().FindObjectOfType<ReplayControls>();
  if (!controls) throw ReplayError("replay: the scene has no replay bar");
  controls->Show(played.stage);
  display.SetKeyHandlers([controls] { controls->OnClickLeave(); }, [controls](std::string_view key) {
    if (key == "Space" || key == "P") controls->OnClickPause();
    if (key == "2") controls->OnClickSpeed();
    if (key == "E") controls->OnClickExport();
  });
  auto next = std::chrono::steady_clock::now();
  std::optional<std::chrono::steady_clock::time_point> ended;
  // Refresh also handles the window's events, so the buttons and keys pressed since the last pass
  // have acted before the body looks at the controls.
  while (!controls->leaving() && !session.signals().Received() && display.Refresh()) {
    // Asked before the branches, so an export also works while paused and after the end.
    if (controls->TakeExportRequest()) Export(*controls, played, exports);
    const auto now = std::chrono::steady_clock::now();
    if (replay.verdict()) {
      // Stepped on at the game's pace, so its end (the finish effect, the result) shows.
      if (!ended) {
        // Set once, on the first pass that finds a verdict; the three seconds below run from here.
        ended = now;
        controls->ShowEnd(EndText(*replay.verdict()));
      }
      if (now > *ended + std::chrono::seconds(3)) break;
      session.world().Step(1.0f / 60);
      next = now + std::chrono::milliseconds(16);
    } else if (controls->paused()) {
      session.world().Step(0);  // the interface still answers
      next = now + std::chrono::milliseconds(16);
    } else {
      const float step = replay.NextStep();
      // A pass lasts one step's time however many steps it plays: at speed 2 with steps of 1/60 s,
      // two are played in about 16.7 ms. The verdict is tested before each step, so a fast pass
      // does not run on past the end.
      for (int i = 0; i < controls->speed() && !replay.verdict(); ++i) session.world().Step(replay.NextStep());
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(step));
      if (next < now - std::chrono::milliseconds(100)) next = now;  // a slow frame does not make it race
    }
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

fs::path ReplayExportFolder(const fs::path& dataDir) { return dataDir / "exported-replays"; }

fs::path ExportReplay(const Replay& replay, const std::string& stageLabel, const fs::path& folder, std::time_t when) {
  if (folder.empty()) throw ReplayError("replay: no data folder to export to (HOME is not set; give one with --data-dir)");
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A folder that already exists sets no error, so this is a real failure.
  if (ec) throw ReplayError("replay: cannot make " + folder.string() + ": " + ec.message());
  char stamp[32] = "";
  std::tm local{};
  if (localtime_r(&when, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  // Without a label the stage number stands in: stage 12 gives "replay-12-" and the local date and
  // time. A second export under the same name ends in "-2", the next in "-3".
  const std::string stem = "replay-" + (stageLabel.empty() ? std::to_string(replay.stage) : stageLabel) + "-" + stamp;
  fs::path file = folder / (stem + ".json");
  // Never over an earlier export: a second one within the second gets a number.
  for (int n = 2; fs::exists(file, ec); ++n) file = folder / (stem + "-" + std::to_string(n) + ".json");
  WriteReplayFile(replay, file);
  return file;
}

void WatchInReplayRun(Session& session, const Options& options, const Replay& replay) {
  const fs::path folder = session.dataDir() / "replays";
  // Named by the stage alone, so attempts at the same stage share one file name, unlike exports.
  const fs::path file = folder / (std::to_string(replay.stage) + ".json");
  std::error_code ec;
  fs::create_directories(folder, ec);
  try {
    WriteReplayFile(replay, file);
  } catch (const ReplayError& e) {
    Engine::Debug::LogError(std::string("cannot keep the replay to watch: ") + e.what());
    return;
  }
  Engine::Debug::Log("replay to watch: " + file.string());
  // Without a shown window the file is still written, but no second process is started.
  if (!session.display() || session.display()->offscreen()) return;
  std::error_code exeError;
  // The link names the running program, so the second process is the same one wherever it was
  // started from; only if it cannot be read is the name looked for as "baltrix".
  const fs::path self = fs::read_symlink("/proc/self/exe", exeError);
  std::vector<std::string> argv{exeError ? "baltrix" : self.string(), "--replay", file.string()};
  if (!options.assetsDir.empty()) argv.insert(argv.end(), {"--assets", options.assetsDir});
  if (!options.layouts.empty()) argv.insert(argv.end(), {"--layouts", options.layouts});
  // Its exports go to this game's data folder.
  if (!options.dataDir.empty()) argv.insert(argv.end(), {"--data-dir", options.dataDir});
  // A failed start is only logged, and the game in progress goes on.
  if (const int err = Engine::StartDetached(argv); err != 0)
    Engine::Debug::LogError(std::string("cannot start the replay: ") + std::strerror(err));
}

int RunReplay(Session& session, const ReplayRunFiles& files) {
  ReplayService& replay = session.world().Service<ReplayService>();
  // The scene's start steps (the profile, the title) come first, as for a player.
  session.world().Step(1.0f / 60);
  // Declared outside the try because Watch needs the recording again for exports.
  Replay played;
  try {
    played = ReadReplayFile(files.replay);
    replay.Play(played);
  } catch (const ReplayError& e) {
    Engine::Debug::LogError(e.what());
    Print({{"ok", false}, {"error", e.what()}});
    return kExitError;
  }
  if (session.display() && !session.display()->offscreen()) {
    Watch(session, replay, played, files.exports);
  } else {
    while (!replay.verdict() && !session.signals().Received()) session.world().Step(replay.NextStep());
  }
  // Done before the check for a verdict, so a replay left early still writes the frames it played.
  if (!files.frameStates.empty()) {
    std::ofstream out(files.frameStates, std::ios::trunc);
    for (const std::string& h : replay.playedHashes()) out << h << '\n';
    // Closed before the test, so an error in writing out the last buffered lines, such as a full
    // disk, is noticed too.
    out.close();
    if (!out) Engine::Debug::LogError("cannot write the frame states to " + files.frameStates);
  }
  if (!replay.verdict()) return kExitOk;  // left before the end
  const ReplayVerdict& v = *replay.verdict();
  nlohmann::json out = {{"ok", v.divergedAt < 0}, {"result", v.result}, {"frames", v.frames},
                        {"gold", v.gold},      {"launches", v.launches}, {"diverged", v.divergedAt >= 0}};
  // Frame 0 is a valid place to diverge, so the test is for 0 or more; a negative number means the
  // run matched.
  if (v.divergedAt >= 0) out["divergedAtFrame"] = v.divergedAt;
  // Every frame's state in one figure: equal runs (headless, offscreen, in a window) give one.
  std::uint64_t digest = 1469598103934665603ull;
  // Each byte is mixed in by xor and then a multiplication that wraps at 64 bits, so the order of
  // the frames counts as well as their contents.
  for (const std::string& h : replay.playedHashes())
    for (unsigned char c : h) digest = (digest ^ c) * 1099511628211ull;
  // Sent as text, because JSON readers that keep numbers as doubles would round one above 2^53.
  out["stateDigest"] = std::to_string(digest);
  Print(out);
  return v.divergedAt < 0 ? kExitOk : kExitCommandFailed;
}

}  // namespace Baltrix::App
