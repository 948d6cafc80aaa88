// Local notifications go out only while the game is away and are cancelled on its return; the
// local game services keep achievements and scores in their file across runs.
#include "ServiceTestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/GameServicesStore.h"
#include "platform/sdk/LocalNotifications.h"
#include "services/notifications/NotificationManager.h"
#include "services/social/GameServicesPanel.h"
#include "services/social/SocialManager.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

namespace NorrikLab {
namespace {

using namespace std::chrono_literals;

// The base constructor has already made the world current when the static manager is reset here,
// and the derived destructor resets it again before the base destroys that world.
class NotificationTest : public ServiceTestWorld {
 protected:
  NotificationTest() { NotificationManager::ResetForTests(); }
  ~NotificationTest() override { NotificationManager::ResetForTests(); }
  Engine::LocalNotifications& plugin() { return world.Service<Engine::LocalNotifications>(); }
};

TEST_F(NotificationTest, TwoScheduledOnFocusLossInOrderAndBothCancelledOnReturn) {
  // An entry pending from an earlier run is cancelled by creation, which also empties the list.
  plugin().Schedule({"Old", "left over", "", "", "", 1h, 0});
  NotificationManager& manager = *NotificationManager::Instance();
  EXPECT_EQ(plugin().pending().size(), 0u);
  EXPECT_EQ(plugin().cancelled.size(), 1u);
  EXPECT_EQ(manager.NotificatinoStatus, "Not opened from a notification");

  // The manager only keeps these in its own list. Losing focus hands them to the plugin in the
  // order they were added and empties the list.
  manager.AddNotification("행동력이 가득 찼어요!", 2h, "icon_small", "icon_large", "ap_full");
  manager.AddNotification("Come back", 3h, "", "", "");
  EXPECT_TRUE(plugin().pending().empty()) << "nothing goes out while the game is in front";
  world.SendApplicationFocus(false);
  ASSERT_EQ(plugin().pending().size(), 2u);
  EXPECT_EQ(plugin().pending()[0].title, NotificationManager::ProductName);
  EXPECT_EQ(plugin().pending()[0].text, "행동력이 가득 찼어요!");
  EXPECT_EQ(plugin().pending()[0].customData, "ap_full");
  EXPECT_EQ(plugin().pending()[1].text, "Come back");
  EXPECT_TRUE(manager.NotificatinoInforList.empty());

  world.Step(60);  // a minute away: none is due yet
  world.SendApplicationFocus(true);
  EXPECT_TRUE(plugin().pending().empty());
  // One cancelled at creation plus the two cancelled on return.
  EXPECT_EQ(plugin().cancelled.size(), 3u);
  EXPECT_TRUE(plugin().delivered.empty());
}

TEST_F(NotificationTest, ADueNotificationIsDeliveredWhileAwayAndReportedOnReturn) {
  NotificationManager& manager = *NotificationManager::Instance();
  int shown = 0;
  plugin().show = [&](const Engine::LocalNotification&) { ++shown; };
  manager.AddNotification("Ready", 2s, "", "", "ap_full");
  world.SendApplicationFocus(false);
  // Due after 2 s, with a third step to show that a delivered notification is not shown again.
  for (int i = 0; i < 3; ++i) world.Step(1);
  EXPECT_EQ(shown, 1);
  world.SendApplicationFocus(true);
  // The status carries the custom data given to AddNotification, not the visible text.
  EXPECT_EQ(manager.NotificatinoStatus, "Opened from a notification: ap_full");
}

// The command is a list of arguments rather than a shell line, so quotes, $(...) and backticks
// stay plain characters. The "--" ends option parsing, which keeps a title like "-t 0" from being
// read as an option.
TEST_F(NotificationTest, TheDesktopCommandTakesTitleAndTextAsPlainArguments) {
  const Engine::LocalNotification hostile{"-t 0", "$(touch x); `id` | cat --help", "", "", "", 1s, 0};
  EXPECT_EQ(Engine::LocalNotifications::DesktopCommand("/usr/bin/notify-send", hostile),
            (std::vector<std::string>{"/usr/bin/notify-send", "--", "-t 0", "$(touch x); `id` | cat --help"}));
}

// A stand-in notify-send on PATH writes out the arguments it was given.
TEST_F(NotificationTest, ADueNotificationGoesToTheDesktopNotifierOnPath) {
  // Copied into a string at once, since the setenv calls below may invalidate the pointer getenv
  // returned.
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  const auto out = dir / "args";
  {
    // The inner scope closes the file, so the whole script is written before it is made executable
    // and run.
    std::ofstream s(dir / "notify-send");
    // Writes the argument count, then each argument, with a bar after each. The output goes to a
    // .part file that is renamed at the end, so once the final name exists its content is
    // complete.
    s << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " << out.string() << ".part && mv " << out.string() << ".part "
      << out.string() << "\n";
  }
  std::filesystem::permissions(dir / "notify-send", std::filesystem::perms::owner_all);
  setenv("PATH", "/nonexistent", 1);
  const bool foundWithout = plugin().UseDesktopNotifier();
  setenv("PATH", dir.c_str(), 1);
  const bool found = plugin().UseDesktopNotifier();
  // Restored before the first assertion, because a failing ASSERT returns at once and would leave
  // the changed PATH to later tests. The script also needs the real PATH to find mv; the notifier
  // found above is still the one used.
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_FALSE(foundWithout);
  ASSERT_TRUE(found);
  EXPECT_TRUE(log.Contains("notify-send is not on PATH: notifications are only recorded"));

  NotificationManager& manager = *NotificationManager::Instance();
  manager.AddNotification("Five points again; come 'n' play $HOME", 1s, "", "", "");
  world.SendApplicationFocus(false);
  world.Step(1);
  world.Step(1);
  // The notifier runs as its own process, so its output is waited for, up to 500 * 10 ms = 5 s.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(10ms);
  std::ifstream in(out);
  std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Three arguments: "--", the title and the text, with the quotes and $HOME unexpanded.
  EXPECT_EQ(args, "3|--|Baltrix|Five points again; come 'n' play $HOME|");
}

// The manager is static here too, so achievements and sign-in state held in it must not pass from
// one test to the next.
class SocialTest : public ServiceTestWorld {
 protected:
  SocialTest() { SocialManager::ResetForTests(); }
  ~SocialTest() override { SocialManager::ResetForTests(); }
};

TEST_F(SocialTest, ReportsNeedSignInAndAreKeptInTheFile) {
  const auto file = dir / Engine::GameServicesStore::kFileName;
  {
    // A world of its own plays the first run. Before it is destroyed the manager is reset and the
    // fixture's world made current again, so nothing static still points at it; only the file
    // carries over.
    Engine::World run;
    run.MakeCurrent();
    run.Service<Engine::Clock>().Set(Engine::Clock::ParseIso("2026-03-01T10:00:00").value());
    run.Service<Engine::GameServicesStore>().Open(file);
    SocialManager& social = *SocialManager::Instance();
    int callbacks = 0;
    social.CallBack = [&] { ++callbacks; };
    // Fails because nobody is signed in yet. The same report succeeds after Initialize, and an
    // empty achievement or leaderboard id fails even then; the log checked below has these in call
    // order.
    social.AchievementReportProgress("first_clear", 100);
    social.Initialize();
    social.AchievementReportProgress("first_clear", 100);
    social.AchievementReportProgress("", 50);
    social.LeaderboardReportScore(1200, "best");
    social.LeaderboardReportScore(5, "");
    EXPECT_EQ(callbacks, 1);
    SocialManager::ResetForTests();
    world.MakeCurrent();
  }
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                            "Failed to report achievement", "Authenticated, checking achievements",
                            "Error: no achievements found", "Successfully reported achievement progress",
                            "Failed to report achievement", "LeaderboardReportScore / True",
                            "LeaderboardReportScore / False"}));

  // The next run, three days later, finds them again.
  world.Service<Engine::Clock>().Set(Engine::Clock::ParseIso("2026-03-04T11:00:00").value());
  world.Service<Engine::GameServicesStore>().Open(file);
  // A second capture, so the comparison below leaves out the lines of the first run.
  Engine::LogCapture next;
  SocialManager& social = *SocialManager::Instance();
  // Initialize is not called in this run: showing the screen signs in by itself, which logs the
  // first two lines expected below.
  social.ShowLeaderboardUI();
  // The two clock settings are three days and one hour apart; the log gives whole days, 3.
  social.HasDaysSinceLastPlayed();
  social.LoadScores("best");
  std::vector<std::string> lines;
  for (const auto& l : next.Lines()) lines.push_back(l.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"Authenticated, checking achievements", "Got 1 achievements",
                                             "It has been 3 days", "Got 1 scores",
                                             "Leaderboard: \tlocal 1200 2026-03-01T10:00:00 "}));  // the log keeps one line
  EXPECT_EQ(world.Service<Engine::GameServicesStore>().screensShown, std::vector<std::string>{"leaderboards"});
}

// The show call tries to sign in first, and a refusal ends it before any screen is recorded.
TEST_F(SocialTest, ADeclinedSignInOpensNoScreen) {
  world.Service<Engine::GameServicesStore>().allowSignIn = false;
  SocialManager::Instance()->ShowAchievementsUI();
  EXPECT_TRUE(world.Service<Engine::GameServicesStore>().screensShown.empty());
  EXPECT_TRUE(log.Contains("Failed to authenticate"));
}

TEST_F(SocialTest, ThePanelDrawsSignInAchievementsAndBestScoresAndCloses) {
  Engine::GameObject& root = world.CreateGameObject("GameServices");
  root.SetActive(false);  // as the scene loads it: references first, then the creation step
  auto& panel = root.AddComponent<GameServicesPanel>();
  Engine::GameObject& box = world.CreateGameObject("Panel");
  panel.Panel = &box;
  panel.TitleText = &world.CreateGameObject("Title").AddComponent<Engine::Text>();
  panel.BodyText = &world.CreateGameObject("Body").AddComponent<Engine::Text>();
  root.SetActive(true);
  // Activating the root runs the panel's creation step, which hides the box; it stays hidden until
  // a screen is asked for.
  EXPECT_FALSE(box.activeSelf());

  SocialManager& social = *SocialManager::Instance();
  struct Step {
    std::function<void()> act;
    const char* title;
    const char* body;
  };
  // The steps build on each other, since scores and achievements stay in the store. Lists come out
  // sorted by id, not by time of report: all_balls stands before first_clear though it was
  // reported later. 33.9 shows as 33%, the fraction dropped, and "best" shows 1200 rather than 40.
  const Step steps[] = {
      {[&] { social.ShowLeaderboardUI(); }, "LEADERBOARDS", "No scores yet."},
      {[&] {
         social.AchievementReportProgress("first_clear", 100);
         social.AchievementReportProgress("all_balls", 33.9);
         social.LeaderboardReportScore(40, "best");
         social.LeaderboardReportScore(1200, "best");
         social.LeaderboardReportScore(7, "chapters");
         social.ShowAchievementsUI();
       },
       "ACHIEVEMENTS", "all_balls  33%\nfirst_clear  100%\n"},
      {[&] { social.ShowLeaderboardUI(); }, "LEADERBOARDS", "best  1200\nchapters  7\n"},
      {[&] { social.Initialize(); }, "GAME SERVICES", "Signed in as the local player."},
  };
  for (const Step& step : steps) {
    // Closed before each step, so an open box proves that this step opened it and not the one
    // before.
    panel.Close();
    step.act();
    EXPECT_TRUE(box.activeSelf()) << step.title;
    EXPECT_EQ(panel.TitleText->text, step.title);
    EXPECT_EQ(panel.BodyText->text, step.body);
  }
  panel.Close();
  EXPECT_FALSE(box.activeSelf());

  world.DestroyImmediate(&root);  // a panel gone is no longer told
  social.ShowAchievementsUI();
  EXPECT_FALSE(world.Service<Engine::GameServicesStore>().screenOpened);
}

}  // namespace
}  // namespace NorrikLab
