#pragma once
// One run of the game from start-up to a clean quit: the world, the player's store (current for
// PlayerPrefs), the console, and the loop that steps them. Quitting sends the application-quit
// event to every component, then saves the store; it happens once, whatever ends the run (the
// end of the script, `quit`, SIGINT or SIGTERM, an error).
#include "app/console/Console.h"
#include "app/shell/Display.h"
#include "app/shell/HeadlessRunner.h"
#include "app/shell/LineReader.h"
#include "app/shell/Options.h"
#include "app/shell/QuitSignals.h"
#include "app/shell/ReplayRun.h"
#include "platform/core/World.h"
#include "platform/os/DataDirLock.h"
#include "platform/prefs/PrefsStore.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Baltrix::App {

enum ExitCode : int { kExitOk = 0, kExitCommandFailed = 1, kExitUsage = 2, kExitError = 3 };

class Session {
 public:
  // Throws std::exception with a message for the player when the game cannot start.
  Session(const Options& options, QuitSignals& signals);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the script, or the paced loop until a quit signal, then quits; the exit code.
  int Run();
  // False when the store could not be saved (the error is logged).
  bool Quit();

  Engine::World& world() { return world_; }
  Engine::PrefsStore& prefs() { return prefs_; }
  HeadlessRunner& runner() { return runner_; }
  Console& console() { return console_; }
  // The window or offscreen surface; nullptr when running headless.
  Display* display() { return display_.get(); }
  std::uint64_t seed() const { return seed_; }
  QuitSignals& signals() { return signals_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  int RunScript();

  QuitSignals& signals_;
  ReplayFolder replayFolder_;  // a replay's throwaway data folder, removed after everything else
  ReplayRunFiles replay_;
  std::filesystem::path dataDir_;
  std::uint64_t seed_;
  Engine::DataDirLock dataLock_;  // before the stores that write into the folder
  Engine::PrefsStore prefs_;  // before the world: destroy steps may still use the store
  Engine::World world_;
  HeadlessRunner runner_;
  Console console_;
  std::unique_ptr<Display> display_;  // after the world it draws, so it goes first
  std::unique_ptr<LineReader> script_;  // opened at start-up, so a missing file stops it
  bool quit_ = false;
};

}  // namespace Baltrix::App
