#pragma once
// What the player has done, kept in the preference store beside the profile: each stage's best
// result (most gold collected, then fewest launches) and the campaign's totals (gold earned,
// time played) that the ending shows.
#include <cstdint>
#include <optional>

namespace Baltrix {

struct StageBest {
  std::int32_t gold = 0;
  std::int32_t launches = 0;
  // More gold is better; with equal gold, fewer launches.
  bool BeatenBy(const StageBest& other) const;
};

namespace StageRecords {

// The best result of the stage at this position, if it was ever won.
std::optional<StageBest> Best(std::int32_t stage);
// Keeps a won round's result when it beats the stored one (or there is none) and saves the store
// at once; true when it became the best.
bool Offer(std::int32_t stage, const StageBest& result);
// Stages at positions 0 to count - 1 ever won.
std::int32_t StagesCleared(std::int32_t count);

std::int32_t GoldEarned();
void AddGoldEarned(std::int32_t amount);
// Whole seconds of rounds played; kept with the store's next save.
std::int32_t PlaySeconds();
void AddPlaySeconds(std::int32_t seconds);

}  // namespace StageRecords
}  // namespace Baltrix
