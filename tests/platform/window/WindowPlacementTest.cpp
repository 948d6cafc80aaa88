/*
 * Checks that a window's size and fullscreen flag survive a save and a load, and that damaged,
 * partial or absent files still give a usable size.
 */
#include "platform/window/WindowPlacement.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

class PlacementFile : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  WindowPlacement LoadText(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(file) << text;
    return WindowPlacement::Load(file);
  }
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("baltrix-placement-" + std::to_string(::getpid()));
  fs::path file = dir / WindowPlacement::FileName;
};

TEST_F(PlacementFile, ASavedPlacementComesBack) {
  const WindowPlacement saved{720, 1280, true};
  ASSERT_TRUE(saved.Save(file));
  const WindowPlacement loaded = WindowPlacement::Load(file);
  EXPECT_EQ(loaded.width, 720);
  EXPECT_EQ(loaded.height, 1280);
  EXPECT_TRUE(loaded.fullscreen);
}

TEST_F(PlacementFile, OddFilesGiveTheDefaultsOrSizesAScreenCanShow) {
  struct Case {
    const char* text;
    int width, height;
  };
  // A missing line leaves its own default and an unknown key is passed over, but a value that is
  // no number discards the whole file, even the good width 600 before it. Numbers out of range are
  // clamped.
  const Case cases[] = {
      {"", 540, 960},
      {"width 600\n", 600, 960},
      {"width -5\nheight 99999999999\n", WindowPlacement::MinSize, WindowPlacement::MaxSize},
      {"width 600\nheight tall\n", 540, 960},
      {"\x89PNG garbage", 540, 960},
      {"colour 3\nwidth 700\n", 700, 960},
  };
  for (const Case& c : cases) {
    const WindowPlacement p = LoadText(c.text);
    EXPECT_EQ(p.width, c.width) << c.text;
    EXPECT_EQ(p.height, c.height) << c.text;
  }
  EXPECT_EQ(WindowPlacement::Load(dir / "missing.txt").width, 540);
}

TEST_F(PlacementFile, AFolderThatCannotBeWrittenIsReported) {
  EXPECT_FALSE(WindowPlacement{}.Save(dir / "no-such-folder" / "window.txt"));
}

}  // namespace
