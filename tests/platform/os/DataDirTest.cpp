#include "platform/os/DataDir.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

using namespace Engine;

TEST(DataDir, CommandLineThenXdgThenHome) {
  struct Case {
    DataDirSearch search;
    const char* expected;
  };
  const Case cases[] = {
      {{"/given", "/xdg", "/home/p"}, "/given"},
      {{"", "/xdg", "/home/p"}, "/xdg/baltrix"},
      {{"", "relative/xdg", "/home/p"}, "/home/p/.local/share/baltrix"},
      {{"", "", "/home/p"}, "/home/p/.local/share/baltrix"},
  };
  for (const Case& c : cases) EXPECT_EQ(FindDataDir(c.search), c.expected);
  EXPECT_THROW(FindDataDir(DataDirSearch{"", "", ""}), std::runtime_error);
}

TEST(DataDir, PreparedFolderIsPrivateAndAFileInTheWayIsAnError) {
  TempDir tmp;
  const auto dir = tmp.path() / "a" / "baltrix";
  PrepareDataDir(dir);
  struct stat st {};
  ASSERT_EQ(::stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  PrepareDataDir(dir);  // already there

  const auto file = tmp.path() / "file";
  std::ofstream(file) << "x";
  EXPECT_THROW(PrepareDataDir(file), std::runtime_error);
}
