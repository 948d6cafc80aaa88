// Proofs replayed through the real game's console: the script the solver's proof gives, played
// by the `baltrix` binary headless, wins the stage.
#include "tests/app/BaltrixProcess.h"
#include "tests/platform/prefs/TempDir.h"
#include "tools/solver/ParallelSolve.h"
#include "tools/solver/ReplayScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace Baltrix::Levels {
namespace {

// The last reply of a console run.
nlohmann::json LastReply(const std::string& out) {
  std::istringstream lines(out);
  std::string line, last;
  while (std::getline(lines, line))
    if (!line.empty()) last = line;
  return nlohmann::json::parse(last);
}

TEST(ReplayTest, ProofsWinWhenReplayedThroughTheConsole) {
  SolverOptions options;
  options.headings = 360;
  // The first chapter's opening stages and stages that need more than one launch.
  std::vector<StageProof> proofs = SolveShippedStages(0, 2, options);
  for (StageProof& p : SolveShippedStages(20, 21, options)) proofs.push_back(std::move(p));
  for (const StageProof& p : proofs) {
    SCOPED_TRACE("stage " + std::to_string(p.proof.stage));
    ASSERT_TRUE(p.proof.won);
    TempDir data;
    const std::string script = "frames 1\n" + ReplayScript(p.proof) + "get GameManager.IsVictory\n";
    const BaltrixRun run = RunBaltrix(data.path(), {"--headless", "--data-dir", data.path().string(), "--script", "-"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LastReply(run.out), nlohmann::json::parse(R"({"ok":true,"value":true})")) << script << run.out;
  }
}

}  // namespace
}  // namespace Baltrix::Levels
