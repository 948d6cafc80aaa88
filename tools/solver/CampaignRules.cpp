/*
 * Judges measured stages against the limits of a campaign and returns the breaks as text, in the
 * order they are found. It groups the stages by chapter, checks the counts, then each stage alone,
 * then the gold over the whole set, and last the novice's curve from chapter to chapter. A break
 * does not stop the later checks, so one call reports them together. Nothing is played here: the
 * result rests on the figures passed in and on the order of the stages.
 */
#include "tools/solver/CampaignRules.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace Baltrix::Levels {

namespace {

// The messages below spell these two limits out as "50 %" and "1.5°", so a new value here needs
// new text there.
constexpr double kMinSkilled = 0.5;
constexpr float kMinWindow = 1.5f;

// The most a blind launch may win in `chapter` of `chapters` (the campaign's, so a run over some
// stages judges them as the whole campaign would).
double RandomCeiling(int chapter, int chapters) {
  // The last chapters are tested first, because they would also pass the test for chapter 3 and
  // up. Of 12 chapters, 11 and 12 get 0.05, 3 to 10 get 0.25, and chapter 2 falls through to 1.0,
  // which sets no real limit.
  if (chapter > chapters - 2) return 0.05;
  if (chapter >= 3) return 0.25;
  if (chapter == 1) return 0.60;
  return 1.0;
}

std::string Percent(double share) {
  char buffer[16];
  // Rounds to whole percents, while the rules compare the exact shares: 0.252 breaks a ceiling of
  // 0.25 and still prints as "25 %".
  std::snprintf(buffer, sizeof buffer, "%.0f %%", 100 * share);
  return buffer;
}

std::string Label(const StageProof& s) { return std::to_string(s.chapter) + "-" + std::to_string(s.stageInChapter); }

}  // namespace

std::vector<std::string> CampaignRuleBreaks(const std::vector<StageProof>& stages) {
  std::vector<std::string> breaks;
  // The map walks the chapters in rising number, which the curve check needs. Inside a chapter the
  // stages keep the order of the input, so `front()` and `back()` are its first and last stage
  // only when the input is in stage order. The pointers refer into `stages`.
  std::map<int, std::vector<const StageProof*>> chapters;
  for (const StageProof& s : stages) chapters[s.chapter].push_back(&s);
  if (static_cast<int>(chapters.size()) != CampaignChapters)
    breaks.push_back(std::to_string(chapters.size()) + " chapters instead of " + std::to_string(CampaignChapters));
  for (const auto& [chapter, list] : chapters)
    if (static_cast<int>(list.size()) != StagesPerChapter)
      breaks.push_back("chapter " + std::to_string(chapter) + " has " + std::to_string(list.size()) + " stages instead of " +
                       std::to_string(StagesPerChapter));

  for (const StageProof& s : stages) {
    const StageFigures& f = s.figures;
    const double ceiling = RandomCeiling(s.chapter, CampaignChapters);
    if (f.random.share() > ceiling)
      breaks.push_back(Label(s) + ": a random launch wins " + Percent(f.random.share()) + " (at most " + Percent(ceiling) + ")");
    if (f.skilled.share() < kMinSkilled)
      breaks.push_back(Label(s) + ": the skilled player wins " + Percent(f.skilled.share()) + " (at least 50 %)");
    for (std::size_t l = 0; l < f.windows.size(); ++l)
      if (f.windows[l] < kMinWindow) {
        char window[128];
        std::snprintf(window, sizeof window, ": launch %zu of the plan wins in a window of %.2f° (at least 1.5°)", l + 1, f.windows[l]);
        breaks.push_back(Label(s) + window);
      }
  }

  // The safest line's gold unknown (a page from before it was measured) counts as all of it.
  const auto safeLineLeavesGold = [](const StageProof& s) {
    return s.figures.goldSafest != NoGold && s.figures.goldSafest < s.figures.goldOnStage;
  };
  const auto leaving = std::count_if(stages.begin(), stages.end(), safeLineLeavesGold);
  // Exactly half is not enough: of 60 stages, 30 break the rule and 31 hold it. Doubling the count
  // avoids rounding an odd number of stages.
  if (!stages.empty() && 2 * static_cast<std::size_t>(leaving) <= stages.size())
    breaks.push_back("gold does not reward risk: the safest winning line collects less than the gold on the stage on " +
                     std::to_string(leaving) + " of " + std::to_string(stages.size()) + " stages (more than half)");

  // Above any share, so the first chapter has nothing to fall below and cannot break the rule.
  double previousMean = 2;
  const StageProof* previousLast = nullptr;
  for (const auto& [chapter, list] : chapters) {
    double sum = 0;
    for (const StageProof* s : list) sum += s->figures.novice.share();
    const double mean = sum / static_cast<double>(list.size());
    if (mean >= previousMean)
      breaks.push_back("chapter " + std::to_string(chapter) + ": the novice wins " + Percent(mean) + " on average, not less than " +
                       Percent(previousMean) + " in the chapter before");
    // Compares with the last stage of the chapter listed before, and an equal rate is a break too,
    // since the new chapter must start easier.
    if (previousLast && list.front()->figures.novice.share() <= previousLast->figures.novice.share())
      breaks.push_back(Label(*list.front()) + ": not easier for the novice (" + Percent(list.front()->figures.novice.share()) +
                       ") than " + Label(*previousLast) + " before it (" + Percent(previousLast->figures.novice.share()) + ")");
    previousMean = mean;
    previousLast = list.back();
  }
  return breaks;
}

}  // namespace Baltrix::Levels
