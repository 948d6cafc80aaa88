/*
 * Checks that a damaged achievements file does not stop progress from being saved. Each run gets
 * its own world and store, so what the second run reads must have come from the file. The first
 * run must move the damaged file aside under a new name, with its bytes unchanged, and save to a
 * fresh one.
 */
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/GameServicesStore.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
// One run of the game: signs in and reports a progress, or only reads the achievements back.
std::vector<Engine::GameAchievement> PlayOnce(const fs::path& file, double report = -1) {
  Engine::World world;
  world.MakeCurrent();
  auto& store = world.Service<Engine::GameServicesStore>();
  store.Open(file);
  store.Authenticate();
  // The default of -1 means read only; a report of 0 would still be sent.
  if (report >= 0) store.ReportProgress("first_clear", report);
  return store.LoadAchievements();
}
}  // namespace

TEST(GameServicesFile, ADamagedOneIsSetAsideAndAchievementsSaveAgain) {
  for (const std::string& damage : {std::string(4096, '\x5a'), std::string(4096, '\0')}) {
    TempDir dir;
    const fs::path file = dir.path() / Engine::GameServicesStore::kFileName;
    std::ofstream(file, std::ios::binary) << damage;
    Engine::LogCapture log;
    PlayOnce(file, 100);
    EXPECT_TRUE(log.Contains("set aside as games.sqlite3.damaged-", Engine::LogLevel::Warning));
    const auto kept = PlayOnce(file);
    ASSERT_EQ(kept.size(), 1u) << "the achievement was not saved";
    EXPECT_EQ(kept[0].percentCompleted, 100);
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      if (!e.path().filename().string().starts_with("games.sqlite3.damaged-")) continue;
      EXPECT_EQ(ReadFile(e.path()), damage);
      ++aside;
    }
    EXPECT_EQ(aside, 1);
  }
}
