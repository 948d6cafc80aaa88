/*
 * Drives the preference store against real SQLite files in a temporary folder. The usual path is
 * to save through one store, end its scope, then open a second store on the same file, because a
 * store answers from its own unsaved changes and only a second one shows what reached the disk.
 * The failure tests first spoil the file, or put FaultVfs under SQLite, then check three things
 * together: what the store still answers, what it logged, and whether the file's bytes stayed put
 * or moved to a set-aside name. The last tests cover batched saves and which store the static
 * PlayerPrefs calls reach.
 */
#include "FaultVfs.h"
#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/Sqlite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <functional>

using namespace Engine;
namespace fs = std::filesystem;

namespace {
void WriteAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Finds set-aside files by name prefix, since the rest of the name varies. An empty result means
// that nothing was set aside.
std::vector<fs::path> SetAsideFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().starts_with("prefs.sqlite3.damaged-")) out.push_back(e.path());
  return out;
}

// `dir` must stay declared before `file`, whose initialiser reads it. A store local to a test is
// closed before the folder is removed, as the fixture outlives the test body.
struct PrefsFile : ::testing::Test {
  TempDir dir;
  fs::path file = dir.path() / PrefsStore::kFileName;
};
}  // namespace

TEST_F(PrefsFile, ValuesSurviveReopeningWithTheirTypes) {
  // Used as key and as value: pasted into SQL text, its quote would end the literal early.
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
  // A stored empty string must win over the default, so it is not the same as a missing key.
  EXPECT_EQ(s.GetString("empty", "default"), "");
  EXPECT_EQ(s.GetString("korean"), "시작 스테이지를 찾지 못했습니다.");
  EXPECT_EQ(s.GetString(tricky), tricky);
  EXPECT_EQ(s.GetString("replaced"), "now a string");
  // The later SetString changed the key's type too, so the old 1 is gone and the int getter falls
  // back to 7.
  EXPECT_EQ(s.GetInt("replaced", 7), 7);
}

// Getters do not convert between types: the int 5 read as a float gives the default -1.5, not 5.0.
// This store has no file behind it.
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
  // Deleting a key that never existed must not upset the save that follows.
  s.DeleteKey("never-there");
  EXPECT_FALSE(s.HasKey("b"));
  {
    // Opened while `s` still holds unsaved changes, so it must see the first save: a is 1 and b is
    // still there.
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
  // Set after DeleteAll but before the save, so the order of pending changes matters: d must
  // survive the clearing while a and c go.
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
  // Checked while `s` is open, because SQLite normally deletes the -wal file when the last
  // connection closes.
  for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal"}) {
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() / name).c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
  }
}

TEST_F(PrefsFile, DamagedFileIsSetAsideWithOneWarningAndAFreshStoreWorks) {
  // One page of 'Z' bytes, with no SQLite header at its start.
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
  // One line for the whole life of the store: neither the later reads nor the save may add
  // another.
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
    // Journal mode DELETE keeps everything in the main file, with no -wal beside it, so comparing
    // that file's bytes covers the whole database.
    db.Exec("PRAGMA journal_mode=DELETE; CREATE TABLE future(x); PRAGMA user_version=9;");
  }
  const std::string bytes = ReadFile(file);
  LogCapture log;
  PrefsStore s(file);
  EXPECT_FALSE(s.persistent());
  EXPECT_TRUE(log.Contains("newer version", LogLevel::Error));
  s.SetInt("k", 1);
  // The store still works in memory for this session; only saving is refused.
  EXPECT_EQ(s.GetInt("k"), 1);
  EXPECT_FALSE(s.Save());
  EXPECT_EQ(ReadFile(file), bytes);
  EXPECT_TRUE(SetAsideFiles(dir.path()).empty());
}

TEST_F(PrefsFile, OtherDamageIsSetAsideToo) {
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"zero-filled", [&] { WriteAll(file, std::string(8192, '\0')); }},
      // SQLite itself takes this one for a new, empty file.
      {"a single zero byte", [&] { WriteAll(file, std::string(1, '\0')); }},
      {"a page overwritten",
       [&] {
         {
           PrefsStore s(file);
           // 200 values of 100 characters are about 20,000 bytes, enough to pass the three pages
           // of 4096 checked below. Ending the scope closes the store, so the rows are in the main
           // file before it is read.
           for (int i = 0; i < 200; ++i) s.SetString("k" + std::to_string(i), std::string(100, 'x'));
           ASSERT_TRUE(s.Save());
         }
         std::string bytes = ReadFile(file);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Overwrites bytes 4096 to 12287 and leaves the first 4096, with the SQLite header,
         // intact. A check of the header alone would not notice this damage.
         std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x5a');
         WriteAll(file, bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage();
    const std::string bytes = ReadFile(file);
    LogCapture log;
    {
      PrefsStore s(file);
      EXPECT_TRUE(s.persistent());
      EXPECT_FALSE(s.HasKey("k0"));
    }
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("set aside as prefs.sqlite3.damaged-", LogLevel::Warning));
    const auto aside = SetAsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), bytes);
    // Cleared so that the next case again finds exactly one set-aside file.
    fs::remove(aside[0]);
  }
}

// Out of reach is not damaged: the file stays as it is, its progress still shows where it can be
// read, and one error line says nothing will be saved.
TEST_F(PrefsFile, AFileThatCannotBeSavedToStaysWhereItIs) {
  struct Case {
    const char* name;
    FaultVfs::Plan faults;
    bool readable;
    bool rollbackJournal = false;  // a file not yet in write-ahead logging
  };
  // A file already in write-ahead logging cannot be read without shared memory, so that case gives
  // the default. The same fault on a rollback-journal file only stops the switch to logging, and
  // 1234 can still be read.
  const Case cases[] = {
      {"disk I/O error", {.failReads = true}, false},
      {"no write-ahead log", {.noSharedMemory = true}, false},
      {"no write-ahead log to set up", {.noSharedMemory = true}, true, true},
      {"permission denied", {.cannotOpen = true}, false},
      {"read-only file", {.readOnly = true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file);
    {
      PrefsStore s(file);
      s.SetInt("Player_Gold", 1234);
      ASSERT_TRUE(s.Save());
    }
    // The temporary connection closes at the end of this statement, before the bytes are taken for
    // comparison.
    if (c.rollbackJournal) SqliteDb(file.string(), SQLITE_OPEN_READWRITE).Exec("PRAGMA journal_mode=DELETE");
    const std::string bytes = ReadFile(file);
    LogCapture log;
    {
      // Must come before the store, which opens through the default file layer of that moment, and
      // must outlive it, as closing the store still calls into this layer.
      FaultVfs faults(c.faults);
      PrefsStore s(file);
      EXPECT_FALSE(s.persistent());
      EXPECT_EQ(s.GetInt("Player_Gold", -1), c.readable ? 1234 : -1);
      s.SetInt("Player_Gold", 5);
      EXPECT_FALSE(s.Save());
    }
    // The failed Save above must not add a second line to the one logged on opening.
    ASSERT_EQ(log.Lines().size(), 1u) << log.Lines().back().text;
    EXPECT_TRUE(log.Contains("without saving progress", LogLevel::Error));
    EXPECT_EQ(ReadFile(file), bytes);
    EXPECT_TRUE(SetAsideFiles(dir.path()).empty());
  }
}

TEST_F(PrefsFile, AFolderInThePlaceOfTheFileIsLeftAlone) {
  fs::create_directory(file);
  LogCapture log;
  PrefsStore s(file);
  EXPECT_FALSE(s.persistent());
  EXPECT_TRUE(log.Contains("without saving progress", LogLevel::Error));
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_TRUE(SetAsideFiles(dir.path()).empty());
}

TEST_F(PrefsFile, IntKeysOutside32BitsOrHoldingTextAreWarnedAboutAndClamped) {
  struct Case {
    const char* stored;  // an SQL literal
    std::int32_t read;   // GetInt with default -1
    bool warned;
  };
  // Text is read as a number where it can be: '-1e400' is beyond any double and clamps to INT_MIN,
  // '1e-400' underflows to 0, and 7.9 loses its fraction. Text that is no number, and NULL, give
  // the default -1. Only the two integers that fit exactly pass without a warning.
  const Case cases[] = {
      {"2147483647", INT_MAX, false},
      {"-2147483648", INT_MIN, false},
      {"5000000000", INT_MAX, true},
      {"-5000000000", INT_MIN, true},
      {"'123'", 123, true},
      {"'99999999999'", INT_MAX, true},
      {"'-1e400'", INT_MIN, true},
      {"'1e-400'", 0, true},
      {"7.9", 7, true},
      {"'abc'", -1, true},
      {"NULL", -1, true},
  };
  {
    PrefsStore s(file);
    // Saved as ordinary ints first, so the store itself makes the rows; the raw UPDATE below then
    // swaps in each value.
    for (std::size_t i = 0; i < std::size(cases); ++i) s.SetInt("k" + std::to_string(i), 0);
    ASSERT_TRUE(s.Save());
  }
  {
    SqliteDb db(file.string(), SQLITE_OPEN_READWRITE);
    for (std::size_t i = 0; i < std::size(cases); ++i)
      db.Exec(("UPDATE prefs SET value = " + std::string(cases[i].stored) + " WHERE key = 'k" + std::to_string(i) + "'")
                  .c_str());
  }
  LogCapture log;
  PrefsStore s(file);
  EXPECT_TRUE(s.persistent());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].stored);
    const std::string key = "k" + std::to_string(i);
    EXPECT_EQ(s.GetInt(key, -1), cases[i].read);
    // The quotes around the key keep "k1" from matching a warning about "k10".
    EXPECT_EQ(log.Contains("\"" + key + "\" holds", LogLevel::Warning), cases[i].warned);
  }
}

TEST_F(PrefsFile, ALinkedFileIsUsedButItsTargetKeepsItsMode) {
  const fs::path target = dir.path() / "elsewhere.sqlite3";
  // An empty target counts as a new database, not as damage.
  WriteAll(target, "");
  fs::permissions(target, fs::perms(0644), fs::perm_options::replace);
  fs::create_symlink(target, file);
  {
    PrefsStore s(file);
    s.SetInt("Player_Gold", 7);
    ASSERT_TRUE(s.Save());
  }
  // fs::status follows the link and so reports the target's mode, which must stay 0644 although a
  // file the store creates gets 0600.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0644));
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(PrefsStore(file).GetInt("Player_Gold"), 7);
}

TEST_F(PrefsFile, ABatchSavesOnceAtItsEndAndAFailedSaveIsKeptForTheNext) {
  // Reads through a separate read-only store, so it sees what is in the file and not what `s`
  // holds in memory.
  const auto saved = [&](const char* key) { return PrefsStore(file, PrefsStore::Access::kReadOnly).GetInt(key, -1); };
  // Starts with no faults, but must exist before `s` opens so that writes can be made to fail
  // later on the same connection.
  FaultVfs faults({});
  PrefsStore s(file);
  {
    SaveBatch action(&s);
    s.SetInt("ball", 1);
    EXPECT_TRUE(s.Save());
    {
      SaveBatch inner(&s);
      s.SetInt("gold", 10);
      // Inside a batch Save reports true without writing. The end of the inner batch does not
      // write either; only the outermost one does.
      EXPECT_TRUE(s.Save());
    }
    EXPECT_EQ(saved("ball"), -1) << "saved before the action ended";
  }
  EXPECT_EQ(saved("ball"), 1);
  EXPECT_EQ(saved("gold"), 10);

  LogCapture log;
  faults.plan().failWrites = true;
  {
    SaveBatch action(&s);
    s.SetInt("gold", 20);
    // The result is not checked, because the write is tried, and fails, only when the batch ends.
    s.Save();
  }
  EXPECT_TRUE(log.Contains("changes kept for the next save", LogLevel::Error));
  faults.plan().failWrites = false;
  EXPECT_EQ(saved("gold"), 10);
  // Nothing was set since the failure, so this save can only be writing the 20 that was kept.
  EXPECT_TRUE(s.Save());
  EXPECT_EQ(saved("gold"), 20);
}

// A new store becomes the current one, and MakeCurrent moves an older one back to the front. When
// the current store dies the one before it takes over, and with none left a call throws.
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
      // Puts `second` in front again, so that its destruction has to hand the calls back to
      // `first`.
      second.MakeCurrent();
    }
    EXPECT_EQ(PrefsStore::Current(), &first);
    EXPECT_TRUE(PlayerPrefs::Save());
  }
  EXPECT_EQ(PrefsStore::Current(), nullptr);
}
