// The solver playing the real game headless: an open stage is won with one straight launch, a
// finish walled off is reported not won, and every shipped stage is proven winnable.
#include "tools/level/StageCompiler.h"
#include "tools/solver/ParallelSolve.h"
#include "tools/solver/SolverGame.h"

#include <gtest/gtest.h>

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
  SolverOptions options;
  options.headings = 72;
  options.maxFramesPerLaunch = 300;
  const Proof proof = SolveStage(game, 0, options);
  EXPECT_FALSE(proof.won);
  EXPECT_TRUE(proof.launches.empty());
  EXPECT_GT(proof.framesSimulated, 72 * 10);  // it did play every heading
  // However late the first aim comes, no heading gets in (a ball snapped to a stale bounce point
  // once did, from a start beside a wall).
  for (int frame : {0, 1, 2, 30})
    for (int h = 0; h < 360; h += 5)
      EXPECT_NE(game.Play(0, {{frame, static_cast<float>(h)}}, 300).result, Outcome::Won) << "frame " << frame << ", " << h << "°";
}

TEST(StageSolverTest, EveryShippedStageIsWinnableWithTheDefaultBall) {
  // A heading every degree keeps this well under a minute on two cores; `make stages` proves them
  // with the full 720.
  SolverOptions options;
  options.headings = 360;
  const std::vector<StageProof> proofs = SolveShippedStages(0, -1, options);
  ASSERT_FALSE(proofs.empty());
  for (std::size_t i = 0; i < proofs.size(); ++i) {
    EXPECT_EQ(proofs[i].proof.stage, static_cast<int>(i));
    EXPECT_TRUE(proofs[i].proof.won) << "stage " << i << " (" << proofs[i].thema << " " << proofs[i].chapter << "-"
                                     << proofs[i].stageInChapter << ") was not won";
  }
}

}  // namespace
}  // namespace Baltrix::Levels
