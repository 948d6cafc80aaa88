#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/Sqlite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <memory>

using namespace Engine;
namespace fs = std::filesystem;

namespace {
void WriteAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::vector<fs::path> SetAsideFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().starts_with("prefs.sqlite3.damaged-")) out.push_back(e.path());
  return out;
}

struct PrefsFile : ::testing::Test {
  TempDir dir;
  fs::path file = dir.path() / PrefsStore::kFileName;
};
}  // namespace

TEST_F(PrefsFile, ValuesSurviveReopeningWithTheirTypes) {
  const std::string tricky = "'); DROP TABLE prefs; --";
  {
    PrefsStore s(file);
    s.SetInt("min", INT_MIN);
    s.SetInt("max", INT_MAX);
    s.SetFloat("tenth", 0.1f);
    s.SetString("empty", "");
    s.SetString("korean", "시작 스테이지를 찾지 못했습니다.");
    s.SetString(tricky, tricky);
    s.SetInt("replaced", 1);
    s.SetString("replaced", "now a string");
    ASSERT_TRUE(s.Save());
  }
  PrefsStore s(file);
  EXPECT_EQ(s.GetInt("min"), INT_MIN);
  EXPECT_EQ(s.GetInt("max"), INT_MAX);
  EXPECT_EQ(s.GetFloat("tenth"), 0.1f);
  EXPECT_TRUE(s.HasKey("empty"));
  EXPECT_EQ(s.GetString("empty", "default"), "");
  EXPECT_EQ(s.GetString("korean"), "시작 스테이지를 찾지 못했습니다.");
  EXPECT_EQ(s.GetString(tricky), tricky);
  EXPECT_EQ(s.GetString("replaced"), "now a string");
  EXPECT_EQ(s.GetInt("replaced", 7), 7);
}

TEST(PrefsDefaults, MissingKeysAndOtherTypesReadAsTheDefault) {
  PrefsStore s;
  s.SetInt("int", 5);
  s.SetFloat("float", 2.5f);
  s.SetString("string", "x");
  struct Case {
    const char* key;
    std::int32_t i;
    float f;
    const char* str;
  };
  // What each getter gives with defaults -1 / -1.5 / "d".
  const Case cases[] = {
      {"missing", -1, -1.5f, "d"},
      {"int", 5, -1.5f, "d"},
      {"float", -1, 2.5f, "d"},
      {"string", -1, -1.5f, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(s.GetInt(c.key, -1), c.i);
    EXPECT_EQ(s.GetFloat(c.key, -1.5f), c.f);
    EXPECT_EQ(s.GetString(c.key, "d"), c.str);
  }
  EXPECT_EQ(s.GetInt("missing"), 0);
  EXPECT_EQ(s.GetString("missing"), "");
}

TEST_F(PrefsFile, OnlySavedChangesReachTheFile) {
  PrefsStore s(file);
  s.SetInt("a", 1);
  s.SetInt("b", 2);
  s.SetInt("c", 3);
  ASSERT_TRUE(s.Save());
  s.SetInt("a", 10);
  s.DeleteKey("b");
  s.DeleteKey("never-there");
  EXPECT_FALSE(s.HasKey("b"));
  {
    PrefsStore before(file);
    EXPECT_EQ(before.GetInt("a"), 1);
    EXPECT_EQ(before.GetInt("b"), 2);
  }
  ASSERT_TRUE(s.Save());
  {
    PrefsStore after(file);
    EXPECT_EQ(after.GetInt("a"), 10);
    EXPECT_FALSE(after.HasKey("b"));
    EXPECT_EQ(after.GetInt("c"), 3);
  }
  s.DeleteAll();
  s.SetInt("d", 4);
  EXPECT_FALSE(s.HasKey("c"));
  ASSERT_TRUE(s.Save());
  PrefsStore cleared(file);
  EXPECT_FALSE(cleared.HasKey("a"));
  EXPECT_FALSE(cleared.HasKey("c"));
  EXPECT_EQ(cleared.GetInt("d"), 4);
}

TEST_F(PrefsFile, FileIsPrivateToThePlayer) {
  PrefsStore s(file);
  s.SetInt("k", 1);
  ASSERT_TRUE(s.Save());
  for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal"}) {
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() / name).c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
  }
}

TEST_F(PrefsFile, DamagedFileIsSetAsideWithOneWarningAndAFreshStoreWorks) {
  const std::string garbage(4096, '\x5a');
  WriteAll(file, garbage);
  LogCapture log;
  {
    PrefsStore s(file);
    EXPECT_TRUE(s.persistent());
    EXPECT_FALSE(s.HasKey("Player_Gold"));
    s.SetInt("Player_Gold", 30);
    EXPECT_TRUE(s.Save());
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(log.Contains("set aside as prefs.sqlite3.damaged-"));
  const auto aside = SetAsideFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), garbage);
  EXPECT_EQ(PrefsStore(file).GetInt("Player_Gold"), 30);
}

TEST_F(PrefsFile, FileFromANewerVersionIsLeftUntouched) {
  {
    SqliteDb db(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    db.Exec("PRAGMA journal_mode=DELETE; CREATE TABLE future(x); PRAGMA user_version=9;");
  }
  const std::string bytes = ReadFile(file);
  LogCapture log;
  PrefsStore s(file);
  EXPECT_FALSE(s.persistent());
  EXPECT_TRUE(log.Contains("newer version", LogLevel::Error));
  s.SetInt("k", 1);
  EXPECT_EQ(s.GetInt("k"), 1);
  EXPECT_FALSE(s.Save());
  EXPECT_EQ(ReadFile(file), bytes);
  EXPECT_TRUE(SetAsideFiles(dir.path()).empty());
}

TEST(PlayerPrefsCalls, GoToTheCurrentStore) {
  EXPECT_THROW(PlayerPrefs::GetInt("k"), std::logic_error);
  {
    PrefsStore first;
    first.SetInt("k", 1);
    {
      PrefsStore second;
      PlayerPrefs::SetInt("k", 2);
      EXPECT_EQ(second.GetInt("k"), 2);
      first.MakeCurrent();
      EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
      second.MakeCurrent();
    }
    EXPECT_EQ(PrefsStore::Current(), &first);
    EXPECT_TRUE(PlayerPrefs::Save());
  }
  EXPECT_EQ(PrefsStore::Current(), nullptr);
}

TEST(PlayerPrefsCalls, AStoreThatGoesNeverStaysCurrent) {
  auto first = std::make_unique<PrefsStore>();
  auto second = std::make_unique<PrefsStore>();
  first.reset();
  EXPECT_EQ(PrefsStore::Current(), second.get());
  second.reset();
  EXPECT_EQ(PrefsStore::Current(), nullptr);
}
