/*
 * Keeps attempts as JSON text in the player preferences and parses them back when asked.
 * KeepReplay reads the stored best through BestReplay before it decides whether to overwrite it,
 * so an entry that cannot be parsed counts as no best and gives way.
 */
#include "flow/replay/ReplayArchive.h"

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

#include <string>

namespace Baltrix {

namespace {

constexpr std::string_view kLast = "Replay.Last";

std::string BestKey(std::int32_t stage) { return "Replay.Best." + std::to_string(stage); }

std::optional<Replay> Read(std::string_view key) {
  if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
  try {
    return Replay::FromJson(Engine::PlayerPrefs::GetString(key));
  } catch (const ReplayError& e) {
    // One a later version wrote, or damaged: the next attempt replaces it.
    Engine::Debug::LogWarning(std::string(key) + " left aside: " + e.what());
    return std::nullopt;
  }
}

}  // namespace

void KeepReplay(const Replay& replay) {
  const std::string text = replay.ToJson();
  Engine::PlayerPrefs::SetString(kLast, text);
  // Any result other than "clear" stops here, so a failed attempt changes kLast alone.
  if (replay.result != "clear") return;
  const std::optional<Replay> best = BestReplay(replay.stage);
  if (!best || replay.BetterClearThan(*best)) Engine::PlayerPrefs::SetString(BestKey(replay.stage), text);
}

std::optional<Replay> LastReplay() { return Read(kLast); }

std::optional<Replay> BestReplay(std::int32_t stage) { return Read(BestKey(stage)); }

}  // namespace Baltrix
