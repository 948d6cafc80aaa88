/*
 * Runs whole headless sessions on a temporary data folder and checks what outlives them and what
 * their console replies. The stored values are read back through a separately opened store, so the
 * tests see what reached the disk and not what a session holds in memory. Quitting is the step
 * that ties this together: it tells the components first, saves afterwards, and returns whether
 * the profile was kept. The console tests send lines through the same command table that a test
 * can extend with commands of its own.
 */
#include "app/shell/Session.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/os/Clock.h"
#include "platform/os/UrlOpener.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/Sqlite.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

using namespace Baltrix::App;
using nlohmann::json;

namespace {
// Stores something when told the game quits, as the review controller does with its play time.
class QuitRecorder : public Engine::Component {
  BALTRIX_COMPONENT(QuitRecorder)
 public:
  void OnApplicationQuit() override { Engine::PlayerPrefs::SetInt("quit_seen", 1); }
};

struct SessionFixture : ::testing::Test {
  TempDir tmp;
  QuitSignals signals;
  // Only the options are a member, not a session, so that a test can prepare the data folder
  // before opening one, or open two on it. `tmp` must stay declared above, as the lambda reads its
  // path.
  Options options = [this] {
    Options o;
    o.mode = Mode::Headless;
    o.dataDir = (tmp.path() / "data").string();
    o.assetsDir = tmp.path().string();  // no game scene: an empty world
    return o;
  }();

  // For lines that must reply: `value()` throws on a line without one, such as a note.
  static json Run(Session& s, std::string_view line) { return json::parse(s.console().Execute(line).value()); }
};
}  // namespace

TEST_F(SessionFixture, QuitSendsTheQuitEventThenSavesTheStore) {
  {
    // The inner scope ends the session before the store is opened again below.
    Session session(options, signals);
    session.world().CreateGameObject("reviews").AddComponent<QuitRecorder>();
    session.prefs().SetString("unsaved", "kept at quit");
    EXPECT_TRUE(session.Quit());
    EXPECT_TRUE(session.Quit());  // once only
  }
  Engine::PrefsStore reopened(tmp.path() / "data" / Engine::PrefsStore::kFileName);
  // Written by the component during the quit event, so finding it on disk shows that the save came
  // after the event.
  EXPECT_EQ(reopened.GetInt("quit_seen"), 1);
  EXPECT_EQ(reopened.GetString("unsaved"), "kept at quit");
}

TEST_F(SessionFixture, QuitSaysWhenTheProfileCouldNotBeKept) {
  std::filesystem::create_directories(tmp.path() / "data");
  // The database object is a temporary and is gone at the end of the statement, before the session
  // opens the same file. With version 99 in it the session still starts and takes values, but its
  // quit reports failure.
  Engine::SqliteDb((tmp.path() / "data" / "prefs.sqlite3").string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
      .Exec("PRAGMA user_version=99");
  Session session(options, signals);
  session.prefs().SetInt("Player_Gold", 5);
  EXPECT_FALSE(session.Quit());
}

TEST_F(SessionFixture, ASecondCopyOnTheSameDataFolderSaysSoAndSavesNothing) {
  Session first(options, signals);
  first.prefs().SetInt("Player_Gold", 100);
  ASSERT_TRUE(first.prefs().Save());
  // Begins after the first session's save, so the lines counted below come from the second
  // session's life.
  Engine::LogCapture log;
  {
    Session second(options, signals);
    EXPECT_EQ(second.prefs().GetInt("Player_Gold"), 100) << "the saved progress shows";
    second.prefs().SetInt("Player_Gold", 999);
    EXPECT_FALSE(second.prefs().Save());
    EXPECT_FALSE(second.Quit());
  }
  std::vector<std::string> complaints;
  // Ordinary log lines are left out. Both the save and the quit fail, yet together they may leave
  // just one complaint.
  for (const auto& line : log.Lines())
    if (line.level != Engine::LogLevel::Log) complaints.push_back(line.text);
  ASSERT_EQ(complaints.size(), 1u) << complaints.back();
  EXPECT_TRUE(log.Contains("another copy of the game is running", Engine::LogLevel::Error));
  // The first session still saves normally, and its gold stays 100: the 999 set in the second
  // session never reached the file.
  first.prefs().SetInt("AP", 3);
  EXPECT_TRUE(first.Quit());
  Engine::PrefsStore reopened(tmp.path() / "data" / Engine::PrefsStore::kFileName);
  EXPECT_EQ(reopened.GetInt("Player_Gold"), 100);
  EXPECT_EQ(reopened.GetInt("AP"), 3);
}

TEST_F(SessionFixture, CommandsReplyWithTheirResultOrAReason) {
  Session session(options, signals);
  session.prefs().SetInt("Player_Gold", 250);
  // Must come back as 0.1 and not as the longer number that a float widened to double would print.
  session.prefs().SetFloat("volume", 0.1f);
  session.prefs().SetString("AP_ChargingStartTime", "2026-12-23T12:00:00");
  struct Case {
    const char* line;
    const char* reply;
  };
  // The cases run in order on one session. The clock is set to 12:35:10, and -70 moves it back by
  // 70 seconds to 12:34:00, which is what the bare `clock` still prints after the waits. The waits
  // add to one frame count: 0 stays at 0, then 0.02 seconds takes it to 2.
  const Case cases[] = {
      {"prefs Player_Gold", R"({"ok":true,"key":"Player_Gold","type":"int","value":250})"},
      {"prefs volume", R"({"ok":true,"key":"volume","type":"float","value":0.1})"},
      {"prefs AP_ChargingStartTime",
       R"({"ok":true,"key":"AP_ChargingStartTime","type":"string","value":"2026-12-23T12:00:00"})"},
      {"clock 2026-12-23T12:35:10", R"({"ok":true,"clock":"2026-12-23T12:35:10"})"},
      {"clock -70", R"({"ok":true,"clock":"2026-12-23T12:34:00"})"},
      {"wait 0", R"({"ok":true,"frames":0,"frame":0})"},
      {"wait 0.02", R"({"ok":true,"frames":2,"frame":2})"},
      {"clock", R"({"ok":true,"clock":"2026-12-23T12:34:00"})"},
      {"prefs", R"({"ok":false,"error":"usage: prefs KEY"})"},
      {"frames", R"({"ok":false,"error":"usage: frames N"})"},
      {"frames 2 3", R"({"ok":false,"error":"usage: frames N"})"},
      {"frames 1.5", R"({"ok":false,"error":"N must be a whole number of frames from 0 to 100000000, not \"1.5\""})"},
      {"wait -1", R"({"ok":false,"error":"SECONDS must not be negative"})"},
      {"wait soon", R"({"ok":false,"error":"SECONDS must be a number, not \"soon\""})"},
      {"clock tomorrow", R"({"ok":false,"error":"not a date and time (expected YYYY-MM-DDTHH:MM:SS): \"tomorrow\""})"},
      {"log extra", R"({"ok":false,"error":"usage: log"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(session, c.line), json::parse(c.reply)) << c.line;
  // The refused lines above leave this raised, although good replies were given too. Failures do
  // not ask the session to quit; only the command below does.
  EXPECT_TRUE(session.console().anyFailed());
  EXPECT_FALSE(session.console().quitRequested());
  EXPECT_EQ(Run(session, "quit"), json::parse(R"({"ok":true})"));
  EXPECT_TRUE(session.console().quitRequested());
}

TEST_F(SessionFixture, CommandTableTakesNewCommandsAndContainsTheirErrors) {
  Session session(options, signals);
  // The exception's own text becomes the error of the reply, and the session goes on to take
  // further commands.
  session.console().Add("boom", "boom", [](const CommandLine&, Reply&) { throw std::out_of_range("index 7"); });
  session.console().Add("echo", "echo TEXT", [](const CommandLine& line, Reply& reply) {
    reply["args"] = line.args;
    reply["rest"] = line.rest;
  });
  // `args` is split at runs of spaces, while `rest` keeps the three spaces between the words and
  // drops those at the ends.
  EXPECT_EQ(Run(session, "  echo  a   b  "), json::parse(R"({"ok":true,"args":["a","b"],"rest":"a   b"})"));
  EXPECT_EQ(Run(session, "boom"), json::parse(R"({"ok":false,"error":"index 7"})"));
  // A note gives no reply at all, so this calls `Execute` directly and not `Run`.
  EXPECT_FALSE(session.console().Execute("   # note").has_value());
  // Help lists the usage text, the second argument of `Add`, so a command added later shows up as
  // "echo TEXT".
  const json help = Run(session, "help");
  EXPECT_NE(std::find(help["commands"].begin(), help["commands"].end(), "echo TEXT"), help["commands"].end());
}

// A browser opened for a link gets the player's environment, never the game's account keys.
TEST_F(SessionFixture, ALinkOpensWithoutTheAccountKeysInTheBrowsersEnvironment) {
  const char* keys[] = {"BALTRIX_APPLOVIN_SDK_KEY", "BALTRIX_APPSFLYER_DEV_KEY", "BALTRIX_APP_ID"};
  for (const char* key : keys) setenv(key, "SECRET-VALUE", 1);
  // The control: finding this one in the browser's environment shows that the environment was
  // passed on, so the missing keys were really taken out.
  setenv("BALTRIX_TEST_KEPT", "kept", 1);
  const std::filesystem::path browser = tmp.path() / "browser", seen = tmp.path() / "env";
  // The script writes to a second name and then renames it, so the awaited file appears only when
  // it is complete.
  std::ofstream(browser) << "#!/bin/sh\nenv > " << seen.string() << ".part && mv " << seen.string() << ".part "
                         << seen.string() << "\n";
  std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
  {
    Session session(options, signals);
    Engine::UrlOpener& opener = session.world().Service<Engine::UrlOpener>();
    opener.program = browser.string();  // headless runs only record links
    ASSERT_TRUE(opener.Open("https://example.com/"));
  }
  // The browser is a process of its own and may finish after `Open` has returned. The loop waits
  // up to 500 * 10 ms, about five seconds.
  for (int i = 0; i < 500 && !std::filesystem::exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::string env = ReadFile(seen);
  // Cleared before the checks, so the variables do not stay behind for later tests in this
  // process.
  for (const char* key : keys) unsetenv(key);
  unsetenv("BALTRIX_TEST_KEPT");
  EXPECT_NE(env.find("BALTRIX_TEST_KEPT=kept"), std::string::npos);
  for (const char* key : keys) EXPECT_EQ(env.find(key), std::string::npos) << key;
  // Also catches a key's value that was handed on under another name.
  EXPECT_EQ(env.find("SECRET-VALUE"), std::string::npos);
}
