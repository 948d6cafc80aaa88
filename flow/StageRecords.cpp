/*
 * Stores each stage's best result and the campaign's totals as integers in the preference store.
 * Offer is the way a result gets in: it reads the old one through Best, compares with BeatenBy and
 * writes both numbers together. The presence of a stage's gold key therefore marks it as won,
 * which Best and StagesCleared rely on.
 */
#include "flow/StageRecords.h"

#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Baltrix {

namespace {
using Engine::PlayerPrefs;
std::string GoldKey(std::int32_t stage) { return "StageBestGold_" + std::to_string(stage); }
std::string LaunchesKey(std::int32_t stage) { return "StageBestLaunches_" + std::to_string(stage); }
constexpr const char* kGoldEarned = "TotalGoldEarned";
constexpr const char* kPlaySeconds = "TotalPlaySeconds";
}  // namespace

// A tie does not beat. Against 50 gold in 4 launches, 50 in 3 and 60 in 9 both win, while 50 in 4
// leaves the stored result alone.
bool StageBest::BeatenBy(const StageBest& other) const {
  return other.gold > gold || (other.gold == gold && other.launches < launches);
}

namespace StageRecords {

std::optional<StageBest> Best(std::int32_t stage) {
  // The key is tested, not the value, since a stage won with 0 gold still counts.
  if (!PlayerPrefs::HasKey(GoldKey(stage))) return std::nullopt;
  return StageBest{PlayerPrefs::GetInt(GoldKey(stage)), PlayerPrefs::GetInt(LaunchesKey(stage))};
}

bool Offer(std::int32_t stage, const StageBest& result) {
  const std::optional<StageBest> best = Best(stage);
  if (best && !best->BeatenBy(result)) return false;
  PlayerPrefs::SetInt(GoldKey(stage), result.gold);
  PlayerPrefs::SetInt(LaunchesKey(stage), result.launches);
  PlayerPrefs::Save();
  return true;
}

std::int32_t StagesCleared(std::int32_t count) {
  std::int32_t cleared = 0;
  for (std::int32_t s = 0; s < count; ++s) cleared += PlayerPrefs::HasKey(GoldKey(s)) ? 1 : 0;
  return cleared;
}

std::int32_t GoldEarned() { return PlayerPrefs::GetInt(kGoldEarned); }

// Changes the total without saving; it is written out with the store's next save.
void AddGoldEarned(std::int32_t amount) {
  // A total past the 32-bit range stays at its top rather than turning negative.
  const std::int64_t sum = static_cast<std::int64_t>(GoldEarned()) + amount;
  PlayerPrefs::SetInt(kGoldEarned, static_cast<std::int32_t>(
                                       std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
}

std::int32_t PlaySeconds() { return PlayerPrefs::GetInt(kPlaySeconds); }

void AddPlaySeconds(std::int32_t seconds) { PlayerPrefs::SetInt(kPlaySeconds, PlaySeconds() + seconds); }

}  // namespace StageRecords
}  // namespace Baltrix
