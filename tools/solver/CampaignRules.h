#pragma once
// What a designed campaign must hold, checked on its measured figures: twelve chapters of five;
// every stage can be lost by a blind launch (at most 60 % in chapter 1, 25 % from chapter 3, 5 %
// in the last two), every stage is fair (the skilled model wins half its attempts, no launch of
// the plan has a window under 1.5°), and the curve rises (the novice's chapter mean falls from
// chapter to chapter, and each chapter's first stage is easier than the chapter before ends), and
// gold rewards risk (on more than half the stages the safest winning line collects less than the
// gold on the stage).
#include "tools/solver/ParallelSolve.h"

#include <string>
#include <vector>

namespace Baltrix::Levels {

inline constexpr int CampaignChapters = 12;
inline constexpr int StagesPerChapter = 5;

// One line per rule a stage or chapter breaks ("3-2: ..."), none when the campaign holds.
std::vector<std::string> CampaignRuleBreaks(const std::vector<StageProof>& stages);

}  // namespace Baltrix::Levels
