// The player models and the campaign's figures: the interval of a win rate, the models on a
// small stage (the skilled player beats the novice, who beats a blind launch; the same seed gives
// the same figures), the figure table read back, the rules of a designed campaign, and a sample
// of the committed figures recomputed from the committed proofs.
#include "tools/level/StageCompiler.h"
#include "tools/solver/CampaignRules.h"
#include "tools/solver/FigureTable.h"
#include "tools/solver/PlayerModels.h"
#include "tools/solver/ProofTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace Baltrix::Levels {
namespace {

TEST(PlayerModelsTest, WinRateIntervalIsTheWilsonScoreInterval) {
  struct Case {
    int wins, attempts;
    double low, high;
  };
  for (const Case& c : {Case{0, 200, 0.0, 0.0188}, Case{100, 200, 0.4314, 0.5686}, Case{200, 200, 0.9812, 1.0},
                        Case{3, 10, 0.1078, 0.6032}}) {
    const Rate r{c.wins, c.attempts};
    EXPECT_NEAR(r.low(), c.low, 5e-4) << c.wins << "/" << c.attempts;
    EXPECT_NEAR(r.high(), c.high, 5e-4) << c.wins << "/" << c.attempts;
  }
}

TEST(PlayerModelsTest, SkilledBeatsNoviceBeatsABlindLaunchTheSameWayForASeed) {
  // A gap two cells wide in a lethal wall five cells above the start; a coin off the straight line.
  MapDeployInfo layouts;
  CompileStage(ParseStageSource("thema BLUE\ngrid\n"
                                "+=======+\n"
                                "I....F..I\n"
                                "I.......I\n"
                                "I.$.....I\n"
                                "IXXX..XXI\n"
                                "I.......I\n"
                                "I.......I\n"
                                "I.......I\n"
                                "I.......I\n"
                                "I...S...I\n"
                                "I.......I\n"
                                "+=======+\n",
                                "gap.txt"),
               1, layouts);
  SolverGame game(layouts);
  const Proof proof = SolveStage(game, 0);
  ASSERT_TRUE(proof.won);
  FigureOptions options;
  options.attempts = 40;
  options.sweepHeadings = 120;
  options.maxFrames = 300;
  const StageFigures f = MeasureStage(game, proof, options);
  EXPECT_EQ(f.skilled.attempts, 40);
  // The window is some 7° wide: a 1° aim nearly always gets through, a 3° one about three times
  // in four, a blind launch seldom.
  ASSERT_EQ(f.windows.size(), 1u);
  EXPECT_GT(f.windows[0], 4.0f);
  EXPECT_LT(f.windows[0], 10.0f);
  EXPECT_GT(f.skilled.share(), 0.9);
  EXPECT_GT(f.novice.share(), 0.5);
  EXPECT_LT(f.novice.share(), 0.85);
  EXPECT_LT(f.random.share(), 0.2);
  EXPECT_EQ(f.goldOnStage, 10);
  EXPECT_EQ(f.goldSafest, 0);  // the line through the middle of the gap passes the coin by

  const StageFigures again = MeasureStage(game, proof, options);
  EXPECT_EQ(again.novice.wins, f.novice.wins);
  EXPECT_EQ(again.skilled.wins, f.skilled.wins);
  EXPECT_EQ(again.random.wins, f.random.wins);
  options.seed = 2;
  const StageFigures other = MeasureStage(game, proof, options);
  EXPECT_NE(other.novice.wins * 1000 + other.random.wins, f.novice.wins * 1000 + f.random.wins);
}

// Twelve chapters of five whose figures hold every rule: the novice's rate falls 3 points a
// chapter and 1 a stage, blind launches win 1 %, windows are 3° and 2.5°, the safest line leaves
// 10 of 30 gold on the stage.
std::vector<StageProof> GoodCampaign() {
  std::vector<StageProof> stages;
  for (int c = 1; c <= CampaignChapters; ++c)
    for (int s = 1; s <= StagesPerChapter; ++s) {
      StageProof p;
      p.proof.stage = static_cast<int>(stages.size());
      p.chapter = c;
      p.stageInChapter = s;
      p.figures.novice = {96 - 3 * (c - 1) - (s - 1), 100};
      p.figures.skilled = {90, 100};
      p.figures.random = {1, 100};
      p.figures.windows = {3.0f, 2.5f};
      p.figures.goldSafest = 20;
      p.figures.goldWon = 30;
      p.figures.goldOnStage = 30;
      stages.push_back(p);
    }
  return stages;
}

TEST(PlayerModelsTest, CampaignRulesNameWhatAStageOrChapterBreaks) {
  EXPECT_EQ(CampaignRuleBreaks(GoodCampaign()), std::vector<std::string>{});
  struct Case {
    std::function<void(std::vector<StageProof>&)> change;
    std::string broken;
  };
  const auto at = [](std::vector<StageProof>& s, int chapter, int stage) -> StageFigures& {
    return s[static_cast<std::size_t>((chapter - 1) * StagesPerChapter + stage - 1)].figures;
  };
  const std::vector<Case> cases = {
      {[&](auto& s) { at(s, 1, 2).random = {61, 100}; }, "1-2: a random launch wins 61 % (at most 60 %)"},
      {[&](auto& s) { at(s, 2, 2).random = {61, 100}; }, ""},
      {[&](auto& s) { at(s, 3, 1).random = {26, 100}; }, "3-1: a random launch wins 26 % (at most 25 %)"},
      {[&](auto& s) { at(s, 11, 5).random = {6, 100}; }, "11-5: a random launch wins 6 % (at most 5 %)"},
      {[&](auto& s) { at(s, 4, 3).skilled = {49, 100}; }, "4-3: the skilled player wins 49 % (at least 50 %)"},
      {[&](auto& s) { at(s, 5, 4).windows[1] = 1.25f; }, "5-4: launch 2 of the plan wins in a window of 1.25° (at least 1.5°)"},
      {[&](auto& s) { at(s, 6, 1).novice = {80, 100}; }, "6-1: not easier for the novice (80 %) than 5-5 before it (80 %)"},
      {[&](auto& s) {
         for (int st = 2; st <= 5; ++st) at(s, 7, st).novice = {80, 100};
       },
       "chapter 7: the novice wins 80 % on average, not less than 79 % in the chapter before"},
      {[&](auto& s) {
         for (std::size_t i = 0; i < 29; ++i) s[i].figures.goldSafest = 30;
         s[29].figures.goldSafest = NoGold;
       },
       "gold does not reward risk: the safest winning line collects less than the gold on the stage on 30 of 60 stages "
       "(more than half)"},
      {[&](auto& s) { s.resize(s.size() - StagesPerChapter); }, "11 chapters instead of 12"},
      {[&](auto& s) { s.pop_back(); }, "chapter 12 has 4 stages instead of 5"},
  };
  for (const Case& c : cases) {
    std::vector<StageProof> stages = GoodCampaign();
    c.change(stages);
    const std::vector<std::string> breaks = CampaignRuleBreaks(stages);
    if (c.broken.empty())
      EXPECT_EQ(breaks, std::vector<std::string>{});
    else
      EXPECT_NE(std::find(breaks.begin(), breaks.end(), c.broken), breaks.end())
          << c.broken << "\n got: " << (breaks.empty() ? "nothing" : breaks.front());
  }
}

TEST(PlayerModelsTest, FigureTableReadsBackAndTheChartDrawsEachSeries) {
  std::vector<StageProof> stages = GoodCampaign();
  stages.resize(7);
  stages[3].proof.launches = {{0, 1.0f}, {60, 2.0f}};
  stages[3].figures.goldWon = 30;
  stages[3].figures.goldOnStage = 52;
  stages[4].figures.goldSafest = NoGold;
  const std::string page = FigureTable(stages, {"open field", "a | bar"}) + "\n## Notes\n";
  const std::vector<StageProof> back = ParseFigureTable(page);
  ASSERT_EQ(back.size(), stages.size());
  EXPECT_EQ(FigureTable(back, {"open field", "a | bar"}), FigureTable(stages, {"open field", "a | bar"}));
  EXPECT_EQ(back[3].figures.goldOnStage, 52);
  EXPECT_EQ(back[3].figures.goldSafest, 20);
  EXPECT_EQ(back[4].figures.goldSafest, NoGold);
  EXPECT_EQ(back[3].figures.windows, (std::vector<float>{3.0f, 2.5f}));

  // A page from before the safest line's column reads, that gold unknown; a bad cell names its line.
  const std::string older =
      "| DATA_INDEX | chapter | idea | novice wins | skilled wins | random launch wins | plan windows (°) | launches | "
      "seconds | gold won / on stage |\n|---|---|---|---|---|---|---|---|---|---|\n"
      "| 0 | 1-1 | open | 190/200 (95 %, 91–97) | 200/200 (100 %, 98–100) | 300/720 (42 %, 38–45) | 9.50 | 1 | 1.20 | 10 / 20 |\n";
  const std::vector<StageProof> old = ParseFigureTable(older);
  ASSERT_EQ(old.size(), 1u);
  EXPECT_EQ(old[0].figures.goldSafest, NoGold);
  EXPECT_EQ(old[0].figures.goldOnStage, 20);
  std::string broken = page;
  broken.replace(broken.find("| 20 |"), 6, "| x20 |");
  EXPECT_THROW(ParseFigureTable(broken), ProofTableError);

  // The rules judge a page as they judge its figures: what they read survives the round trip.
  EXPECT_EQ(CampaignRuleBreaks(ParseFigureTable(FigureTable(GoodCampaign(), {}))), std::vector<std::string>{});
  std::vector<StageProof> skilledLoses = GoodCampaign();
  skilledLoses[7].figures.skilled = {40, 100};
  skilledLoses[8].figures.windows = {1.0f};
  EXPECT_EQ(CampaignRuleBreaks(ParseFigureTable(FigureTable(skilledLoses, {}))),
            (std::vector<std::string>{"2-3: the skilled player wins 40 % (at least 50 %)",
                                      "2-4: launch 1 of the plan wins in a window of 1.00° (at least 1.5°)"}));

  const std::string chart = CurveChart(stages);
  EXPECT_EQ(chart.rfind("<svg ", 0), 0u);
  std::size_t polylines = 0, chapters = 0;
  for (std::size_t at = 0; (at = chart.find("<polyline", at)) != std::string::npos; ++at) ++polylines;
  for (std::size_t at = 0; (at = chart.find(">ch. ", at)) != std::string::npos; ++at) ++chapters;
  EXPECT_EQ(polylines, 3u);
  EXPECT_EQ(chapters, 2u);
}

std::string ReadPage() {
  std::ifstream in("docs/stages.md");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The committed figures come from the game as it is: the first stage and the quickest stage
// whose plan has more than one launch, measured again from their committed proofs.
TEST(PlayerModelsTest, CommittedFiguresOfASampleOfStagesAreRecomputed) {
  const std::string page = ReadPage();
  const std::vector<StageProof> proofs = ParseProofTable(page);
  const std::vector<StageProof> figures = ParseFigureTable(page);
  ASSERT_EQ(figures.size(), proofs.size());
  std::vector<std::size_t> sample = {0};
  std::size_t quickest = 0;
  for (std::size_t i = 0; i < proofs.size(); ++i)
    if (proofs[i].proof.launches.size() > 1 && (!quickest || proofs[i].proof.frames < proofs[quickest].proof.frames)) quickest = i;
  if (quickest) sample.push_back(quickest);
  SolverGame game;
  for (std::size_t i : sample) {
    SCOPED_TRACE("stage " + std::to_string(i));
    const StageFigures& committed = figures[i].figures;
    FigureOptions options;
    options.attempts = committed.novice.attempts;
    options.sweepHeadings = committed.random.attempts;
    const StageFigures now = MeasureStage(game, proofs[i].proof, options);
    EXPECT_EQ(now.novice.wins, committed.novice.wins);
    EXPECT_EQ(now.skilled.wins, committed.skilled.wins);
    EXPECT_EQ(now.random.wins, committed.random.wins);
    EXPECT_EQ(now.goldWon, committed.goldWon);
    EXPECT_EQ(now.goldOnStage, committed.goldOnStage);
    if (committed.goldSafest != NoGold) {  // pages from before it have none
      EXPECT_EQ(now.goldSafest, committed.goldSafest);
    }
    ASSERT_EQ(now.windows.size(), committed.windows.size());
    for (std::size_t l = 0; l < now.windows.size(); ++l) EXPECT_NEAR(now.windows[l], committed.windows[l], 0.005f);
  }
}

// The committed campaign holds every rule of a designed one, as its figures show.
TEST(PlayerModelsTest, CommittedFiguresBreakNoCampaignRule) {
  const std::vector<std::string> breaks = CampaignRuleBreaks(ParseFigureTable(ReadPage()));
  std::string listed;
  for (const std::string& b : breaks) listed += "\n  " + b;
  EXPECT_TRUE(breaks.empty()) << breaks.size() << " breaks in docs/stages.md:" << listed;
}

}  // namespace
}  // namespace Baltrix::Levels
