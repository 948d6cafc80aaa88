// EXPORT on the replay bar: the replay goes to a file of its own in the export folder, named
// after the stage and the time, never over an earlier one, and reads back as it was.
#include "app/shell/ReplayRun.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

namespace Baltrix::App {
namespace {

TEST(ReplayExport, EachExportIsAFileOfItsOwnThatReadsBack) {
  TempDir data;
  const std::filesystem::path folder = ReplayExportFolder(data.path());
  Replay replay;
  replay.game = GameVersion();
  replay.stage = 3;
  replay.result = "clear";
  replay.inputs = {{2, ReplayInputKind::Release, {0.6f, 0.8f}}};
  const std::time_t when = 1798200000;  // the same second twice
  const std::filesystem::path first = ExportReplay(replay, "1-4", folder, when);
  const std::filesystem::path second = ExportReplay(replay, "1-4", folder, when);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.parent_path(), folder);
  EXPECT_TRUE(first.filename().string().starts_with("replay-1-4-")) << first;
  for (const auto& file : {first, second}) EXPECT_EQ(ReadReplayFile(file).ToJson(), replay.ToJson()) << file;
  // Without a label the stage's number names it.
  EXPECT_TRUE(ExportReplay(replay, "", folder, when).filename().string().starts_with("replay-3-"));

  // A file where the folder should be: refused, nothing written.
  std::ofstream(data.path() / "blocked") << "x";
  EXPECT_THROW(ExportReplay(replay, "1-4", data.path() / "blocked", when), ReplayError);
}

}  // namespace
}  // namespace Baltrix::App
