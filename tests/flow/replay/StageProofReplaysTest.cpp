// The stage proofs, kept as replay files (tests/replay/proofs, written by `make stages`): each
// plays back in a freshly started game, as `baltrix --replay` plays it, and wins as recorded.
#include "flow/replay/ReplayService.h"
#include "tests/flow/GameScene.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace Baltrix::testing {
namespace {

TEST_F(GameScene, EveryStageProofReplayWins) {
  Start();
  const std::size_t stages = tables().MapData.StageDeployList.size();
  std::set<std::int32_t> proved;
  for (const auto& entry : std::filesystem::directory_iterator("tests/replay/proofs")) {
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const Replay replay = Replay::FromJson(text.str());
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

}  // namespace
}  // namespace Baltrix::testing
