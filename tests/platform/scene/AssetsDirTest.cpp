/*
 * Builds a folder tree in the temporary directory and checks the order in which the assets folder
 * is looked for: command line, environment, then places near the executable. A folder that is
 * named but missing is an error and not a reason to try the next place.
 */
#include "platform/scene/AssetsDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

TEST(AssetsDirTest, FirstPlaceThatHoldsAssetsWins) {
  // The process id keeps test runs at the same time out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("baltrix_assets_" + std::to_string(::getpid()));
  for (const char* dir : {"custom", "env", "src/assets", "src/build/app", "prefix/bin", "prefix/share/baltrix/assets",
                          "lone/deep/er/still/bin"})
    fs::create_directories(root / dir);

  const struct {
    const char* commandLine;
    const char* environment;
    const char* executable;
    const char* found;  // nullptr: an error starting with `error`
    const char* error;
  } cases[] = {
      {"custom", "env", "src/build/app/baltrix", "custom", nullptr},
      {"", "env", "src/build/app/baltrix", "env", nullptr},
      {"", "", "src/build/app/baltrix", "src/assets", nullptr},  // a build folder in the source tree
      {"", "", "src/baltrix", "src/assets", nullptr},            // next to the executable
      {"", "", "prefix/bin/baltrix", "prefix/share/baltrix/assets", nullptr},
      {"missing", "env", "src/baltrix", nullptr, "--assets names no folder"},
      {"", "missing", "src/baltrix", nullptr, "BALTRIX_ASSETS names no folder"},
      {"", "", "lone/deep/er/still/bin/baltrix", nullptr, "no assets folder found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.executable);
    AssetsSearch search;
    // Empty must stay empty, meaning not given: root / "" would name the root folder, which
    // exists.
    search.commandLine = *c.commandLine ? (root / c.commandLine).string() : "";
    search.environment = *c.environment ? (root / c.environment).string() : "";
    search.executable = root / c.executable;
    if (c.found) {
      EXPECT_EQ(FindAssetsDir(search), root / c.found);
    } else {
      // Written out because EXPECT_THROW would check the type but not the message.
      try {
        FindAssetsDir(search);
        ADD_FAILURE() << "found a folder";
      } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(c.error)) << e.what();
      }
    }
  }
  fs::remove_all(root);
}
