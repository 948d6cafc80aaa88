// The stage proofs, kept as replay files (tests/replay/proofs, written by `make stages`): each
// plays back in a freshly started game, as `baltrix --replay` plays it, and wins as recorded.
#include "flow/replay/ReplayService.h"
#include "tests/flow/GameScene.h"

#include <filesystem>
#include <set>

namespace Baltrix::testing {
namespace {

TEST_F(GameScene, EveryStageProofReplayWins) {
  Start();
  const std::size_t stages = tables().Maps().StageDeployList.size();
  std::set<std::int32_t> proved;
  for (const auto& entry : std::filesystem::directory_iterator("tests/replay/proofs")) {
    SCOPED_TRACE(entry.path().string());
    const Replay replay = ReadReplayFile(entry.path());
    proved.insert(replay.stage);
    NewWorld();
    Start();
    ReplayService& service = world().Service<ReplayService>();
    try {
      service.Play(replay);
    } catch (const ReplayError& e) {
      ADD_FAILURE() << e.what() << " (run make stages)";
      continue;
    }
    for (int frame = 0; !service.verdict() && frame <= replay.frames; ++frame) world().Step(service.NextStep());
    ASSERT_TRUE(service.verdict()) << "played past its last frame";
    EXPECT_EQ(service.verdict()->result, "clear") << "stage " << replay.stage << " is not won by its proof's replay";
    EXPECT_EQ(service.verdict()->divergedAt, -1) << "stage " << replay.stage;
    EXPECT_EQ(service.verdict()->frames, replay.frames) << "stage " << replay.stage;
  }
  EXPECT_EQ(proved.size(), stages) << "a proof replay for every shipped stage (run make stages)";
  EXPECT_TRUE(proved.empty() || (*proved.begin() == 0 && *proved.rbegin() == static_cast<std::int32_t>(stages) - 1));
}

// The viewer's window losing the focus mid-flight (the player turns to another window) pauses a
// player's round, never a replay: it would stand still and diverge.
TEST_F(GameScene, AReplayPlaysOnThroughALossOfFocus) {
  Start();
  const Replay replay = ReadReplayFile("tests/replay/proofs/07.json");
  ReplayService& service = world().Service<ReplayService>();
  service.Play(replay);
  for (int frame = 0; !service.verdict() && frame <= replay.frames; ++frame) {
    if (frame == 5) world().SendApplicationFocus(false);
    world().Step(service.NextStep());
  }
  ASSERT_TRUE(service.verdict());
  EXPECT_EQ(service.verdict()->result, "clear");
  EXPECT_EQ(service.verdict()->divergedAt, -1);
}

}  // namespace
}  // namespace Baltrix::testing
