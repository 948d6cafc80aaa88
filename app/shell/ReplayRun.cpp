#include "app/shell/ReplayRun.h"

#include "app/shell/Session.h"
#include "flow/replay/ReplayService.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace Baltrix::App {

namespace fs = std::filesystem;

ReplayFolder::~ReplayFolder() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

const fs::path& ReplayFolder::Make() {
  std::string pattern = (fs::temp_directory_path() / "baltrix-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder to play the replay in");
  path_ = pattern;
  return path_;
}

namespace {

void Print(const nlohmann::json& j) {
  const std::string line = j.dump();
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

Replay ReadReplay(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ReplayError("replay: cannot read " + file);
  std::ostringstream text;
  text << in.rdbuf();
  return Replay::FromJson(text.str());
}

// Steps the replay in a shown window at its own pace until it ends or the player leaves.
void Watch(Session& session, ReplayService& replay) {
  Display& display = *session.display();
  bool paused = false, leave = false;
  int speed = 1;
  display.SetKeyHandlers([&] { leave = true; }, [&](std::string_view key) {
    if (key == "Space" || key == "P") paused = !paused;
    if (key == "2") speed = speed == 1 ? 2 : 1;
  });
  auto next = std::chrono::steady_clock::now();
  while (!leave && !session.signals().Received() && display.Refresh()) {
    if (!paused && !replay.verdict()) {
      const float step = replay.NextStep();
      for (int i = 0; i < speed && !replay.verdict(); ++i) session.world().Step(replay.NextStep());
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(step));
    } else {
      next = std::chrono::steady_clock::now() + std::chrono::milliseconds(16);
    }
    // The end stays on screen a moment before the window closes.
    if (replay.verdict() && std::chrono::steady_clock::now() > next + std::chrono::seconds(2)) break;
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

int RunReplay(Session& session, const std::string& file) {
  ReplayService& replay = session.world().Service<ReplayService>();
  // The scene's start steps (the profile, the title) come first, as for a player.
  session.world().Step(1.0f / 60);
  try {
    replay.Play(ReadReplay(file));
  } catch (const ReplayError& e) {
    Engine::Debug::LogError(e.what());
    Print({{"ok", false}, {"error", e.what()}});
    return kExitError;
  }
  if (session.display() && !session.display()->offscreen()) {
    Watch(session, replay);
  } else {
    while (!replay.verdict() && !session.signals().Received()) session.world().Step(replay.NextStep());
  }
  if (!replay.verdict()) return kExitOk;  // left before the end
  const ReplayVerdict& v = *replay.verdict();
  nlohmann::json out = {{"ok", v.divergedAt < 0}, {"result", v.result}, {"frames", v.frames},
                        {"gold", v.gold},      {"launches", v.launches}, {"diverged", v.divergedAt >= 0}};
  if (v.divergedAt >= 0) out["divergedAtFrame"] = v.divergedAt;
  // Every frame's state in one figure: equal runs (headless, offscreen, in a window) give one.
  std::uint64_t digest = 1469598103934665603ull;
  for (const std::string& h : replay.playedHashes())
    for (unsigned char c : h) digest = (digest ^ c) * 1099511628211ull;
  out["stateDigest"] = std::to_string(digest);
  Print(out);
  return v.divergedAt < 0 ? kExitOk : kExitCommandFailed;
}

}  // namespace Baltrix::App
