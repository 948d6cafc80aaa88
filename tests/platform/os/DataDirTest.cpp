/*
 * Checks how the data and state folders are chosen, how an old file is carried to its new place,
 * and how the folder is created. The choice is tested on plain values passed in a struct, so the
 * real environment plays no part; the other two work on real files in a temporary folder.
 */
#include "platform/os/DataDir.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace Engine;

TEST(DataDir, CommandLineThenXdgThenHome) {
  struct Case {
    DataDirSearch search;
    const char* data;
    const char* state;
  };
  // The first value is used as given for both folders, with no subfolder added. Relative XDG paths
  // count as unset, so the third case falls back to the home folder.
  const Case cases[] = {
      {{"/given", "/xdg", "/home/p", "/state"}, "/given", "/given"},
      {{"", "/xdg", "/home/p", "/state"}, "/xdg/baltrix", "/state/baltrix"},
      {{"", "relative/xdg", "/home/p", "relative"}, "/home/p/.local/share/baltrix", "/home/p/.local/state/baltrix"},
      {{"", "", "/home/p", ""}, "/home/p/.local/share/baltrix", "/home/p/.local/state/baltrix"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindDataDir(c.search), c.data);
    EXPECT_EQ(FindStateDir(c.search), c.state);
  }
  // With no given path and no home, each lookup needs its own XDG value; the other one's does not
  // help.
  EXPECT_THROW(FindDataDir(DataDirSearch{"", "", "", "/state"}), std::runtime_error);
  EXPECT_THROW(FindStateDir(DataDirSearch{"", "/xdg", "", ""}), std::runtime_error);
}

TEST(DataDir, AnOldFileMovesOnceAndNeverOverAnExistingOne) {
  TempDir tmp;
  const auto from = tmp.path() / "old.txt";
  const auto to = tmp.path() / "new.txt";
  auto text = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The unnamed stream closes at the end of the statement, so the text is on disk before the move.
  std::ofstream(from) << "old";
  EXPECT_TRUE(MoveOnce(from, to));
  EXPECT_FALSE(std::filesystem::exists(from));
  EXPECT_EQ(text(to), "old");

  std::ofstream(from) << "older";
  EXPECT_TRUE(MoveOnce(from, to));  // the new place wins
  EXPECT_EQ(text(to), "old");
  // A missing source counts as success and creates nothing, so true does not mean that a file was
  // moved.
  EXPECT_TRUE(MoveOnce(tmp.path() / "missing", tmp.path() / "other"));
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / "other"));
}

TEST(DataDir, PreparedFolderIsPrivateAndAFileInTheWayIsAnError) {
  TempDir tmp;
  const auto dir = tmp.path() / "a" / "baltrix";
  PrepareDataDir(dir);
  struct stat st {};
  ASSERT_EQ(::stat(dir.c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  PrepareDataDir(dir);  // already there

  const auto file = tmp.path() / "file";
  std::ofstream(file) << "x";
  EXPECT_THROW(PrepareDataDir(file), std::runtime_error);
}
