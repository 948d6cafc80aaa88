// The solver playing the real game headless: an open stage is won with one straight launch, a
// finish walled off is reported not won, a ball stopped beside a wall sets off again, and every
// shipped stage is won by the proof docs/stages.md holds for it, those replay through the console,
// and the game plays through to its end.
#include "tools/level/StageCompiler.h"
#include "tests/app/BaltrixProcess.h"
#include "tests/platform/prefs/TempDir.h"
#include "tools/solver/CampaignWalk.h"
#include "tools/solver/ProofTable.h"
#include "tools/solver/ReplayScript.h"
#include "tools/solver/SolverGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Baltrix::Levels {
namespace {

MapDeployInfo Layout(const char* grid) {
  MapDeployInfo info;
  CompileStage(ParseStageSource(std::string("thema BLUE\ngrid\n") + grid, "test.txt"), 1, info);
  return info;
}

constexpr const char* kOpen =
    "+=====+\n"
    "I..F..I\n"
    "I.....I\n"
    "I.....I\n"
    "I..S..I\n"
    "I.....I\n"
    "+=====+\n";

constexpr const char* kWalledOff =
    "+=======+\n"
    "I.......I\n"
    "I.+===+.I\n"
    "I.I.F.I.I\n"
    "I.+===+.I\n"
    "I.......I\n"
    "I.......I\n"
    "I...S...I\n"
    "I.......I\n"
    "+=======+\n";

TEST(StageSolverTest, OpenStageIsWonWithOneStraightLaunch) {
  SolverGame game(Layout(kOpen));
  const Proof proof = SolveStage(game, 0);
  ASSERT_TRUE(proof.won);
  ASSERT_EQ(proof.launches.size(), 1u);
  EXPECT_EQ(proof.launches[0].frame, 0);
  EXPECT_TRUE(proof.steady);
  EXPECT_FLOAT_EQ(proof.launches[0].heading, 0.0f);
  // Replaying the proof wins again, in the same number of frames.
  const Outcome replay = game.Play(0, proof.launches, proof.frames + 1);
  EXPECT_EQ(replay.result, Outcome::Won);
  EXPECT_EQ(replay.frames, proof.frames);
}

TEST(StageSolverTest, WalledOffFinishIsReportedNotWon) {
  SolverGame game(Layout(kWalledOff));
  // Two launches are enough to go through the search's every kind of decision (rests, re-aims
  // mid-flight) and find nothing; a third would multiply the time by the number of decisions.
  SolverOptions options;
  options.headings = 36;
  options.maxLaunches = 2;
  options.maxFramesPerLaunch = 300;
  const Proof proof = SolveStage(game, 0, options);
  EXPECT_FALSE(proof.won);
  EXPECT_TRUE(proof.launches.empty());
  EXPECT_GT(proof.framesSimulated, 36 * 10);  // it did play every heading
  // However late the first aim comes, no heading gets in (a ball snapped to a stale bounce point
  // once did, from a start beside a wall).
  for (int frame : {0, 1, 2, 30})
    for (int h = 0; h < 360; h += 5)
      EXPECT_NE(game.Play(0, {{frame, static_cast<float>(h)}}, 300).result, Outcome::Won) << "frame " << frame << ", " << h << "°";
}

TEST(StageSolverTest, BallStoppedByAPausePanelBesideAWallSetsOffAgain) {
  // The gap's pause panels stop the ball; some courses into them graze the wall end beside them.
  SolverGame game(Layout(
      "+=========+\n"
      "I........FI\n"
      "I.........I\n"
      "I.........I\n"
      "I.........I\n"
      "I.........I\n"
      "I.........I\n"
      "I.........I\n"
      "I-PP------I\n"
      "I.........I\n"
      "I.........I\n"
      "I.........I\n"
      "I....S....I\n"
      "I.........I\n"
      "+=========+\n"));
  int rests = 0;
  for (int h = 320; h <= 336; ++h) {
    const Outcome stop = game.Play(0, {{0, static_cast<float>(h)}}, 300);
    if (stop.result != Outcome::Resting) continue;
    ++rests;
    // Sent straight back down, away from the wall, it is on its way two frames after the release.
    const Outcome again = game.Play(0, {{0, static_cast<float>(h)}, {stop.frames, 180}}, stop.frames + AimFrames + 2);
    const Engine::Vector3 moved = again.position - stop.position;
    EXPECT_GT(Engine::Magnitude(moved), 0.3f) << "heading " << h << "°: the ball stayed where the panel stopped it";
  }
  EXPECT_GE(rests, 5);
}

// The last reply of a console run.
nlohmann::json LastReply(const std::string& out) {
  std::istringstream lines(out);
  std::string line, last;
  while (std::getline(lines, line))
    if (!line.empty()) last = line;
  return nlohmann::json::parse(last);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(StageSolverTest, ProofTableReadsBackWhatItWrote) {
  StageProof one{{3, true, {{0, 12.5f}, {140, 359.5f}}, 400, true, 0}, "GREEN", 2, 4, {}};
  StageProof shaky{{4, true, {{0, 90.0f}}, 61, false, 0}, "GREEN", 2, 5, {}};
  StageProof lost{{5, false, {}, 0, false, 0}, "RED", 3, 1, {}};
  const std::string page = ProofTable({one, shaky, lost}) + "\n## Notes\n\n| 7 | not | a | proof | row | x |\n";
  const std::vector<StageProof> back = ParseProofTable(page);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(ProofTable(back), ProofTable({one, shaky, lost}));
  EXPECT_EQ(back[0].proof.frames, 400);
  EXPECT_FALSE(back[1].proof.steady);
  EXPECT_FALSE(back[2].proof.won);

  // A row whose aim is not its heading's, or that lost a cell, is refused with its line.
  struct Bad {
    std::string from, to, error;
  };
  for (const Bad& bad : {Bad{"`aim 0.2164 0.9763`", "`aim 0.2164 0.9000`", "line 15: the aim"},
                         Bad{"| 2-4 |", "|", "line 15: expected 6 cells"},
                         Bad{"| DATA_INDEX |", "| STAGE |", "no proof table"}}) {
    std::string broken = page;
    broken.replace(broken.find(bad.from), bad.from.size(), bad.to);
    try {
      ParseProofTable(broken);
      ADD_FAILURE() << "accepted " << bad.to;
    } catch (const ProofTableError& e) {
      EXPECT_NE(std::string(e.what()).find(bad.error), std::string::npos) << e.what();
    }
  }
}

// The committed proofs (`make stages` searches for them; here they are only replayed): each
// shipped stage has one and it wins in the game, a handful win again through the real binary's
// console, and the game plays from the first chapter to the last through its own progression.
TEST(StageSolverTest, EveryShippedStageIsWonByItsStoredProof) {
  const std::vector<StageProof> proofs = ParseProofTable(ReadFile("docs/stages.md"));
  SolverGame game;
  ASSERT_EQ(static_cast<int>(proofs.size()), game.StageCount()) << "docs/stages.md is not the shipped stages' (run make stages)";
  std::vector<Proof> byStage;
  for (std::size_t i = 0; i < proofs.size(); ++i) {
    const Proof& p = proofs[i].proof;
    EXPECT_EQ(p.stage, static_cast<int>(i));
    EXPECT_TRUE(p.won) << "stage " << i << " has no proof";
    const Outcome replay = game.Play(p.stage, p.launches, p.frames + ReplaySlackFrames);
    EXPECT_EQ(replay.result, Outcome::Won) << "stage " << i << " (" << proofs[i].chapter << "-" << proofs[i].stageInChapter
                                           << ") is not won by its proof any more (run make stages)";
    EXPECT_EQ(replay.frames, p.frames) << "stage " << i;
    byStage.push_back(p);
  }

  // Replayed by the console: one launch, several launches, re-aims at rest and mid-flight.
  std::vector<std::size_t> replayed = {0};
  for (std::size_t i = 0; i < proofs.size() && replayed.size() < 5; ++i)
    if (proofs[i].proof.launches.size() > 1) replayed.push_back(i);
  for (std::size_t i : replayed) {
    SCOPED_TRACE("replaying stage " + std::to_string(i));
    TempDir data;
    const std::string script = "frames 1\n" + ReplayScript(byStage[i]) + "get GameManager.IsVictory\n";
    const BaltrixRun run = RunBaltrix(data.path(), {"--headless", "--data-dir", data.path().string(), "--script", "-"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LastReply(run.out), nlohmann::json::parse(R"({"ok":true,"value":true})")) << script << run.out;
  }

  ASSERT_EQ(proofs.back().thema, "RED");
  const CampaignWalk walk = WalkCampaign(byStage, static_cast<int>(byStage.size()) - 1);
  EXPECT_EQ(walk.failure, "");
  // Every stage once, in the order of the stage table.
  std::vector<int> inOrder(byStage.size());
  for (std::size_t i = 0; i < inOrder.size(); ++i) inOrder[i] = static_cast<int>(i);
  EXPECT_EQ(walk.played, inOrder);
  // A new player plays a dozen stages before the first wait for an action point.
  EXPECT_TRUE(walk.stagesBeforeFirstWait < 0 || walk.stagesBeforeFirstWait >= 12) << walk.stagesBeforeFirstWait;
}

}  // namespace
}  // namespace Baltrix::Levels
