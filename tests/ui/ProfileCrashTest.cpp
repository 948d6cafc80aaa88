// The game killed at every durable write of a few player actions (a ball bought with gold, free
// gold from an advertisement, a chapter started, a stage cleared and its reward claimed), and
// right after each: the profile file then holds the state before or after an action, never one
// between, and never one from before an action that had finished.
#include "platform/os/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "tests/flow/GameScene.h"
#include "tests/platform/prefs/FaultVfs.h"
#include "tests/platform/prefs/TempDir.h"
#include "ui/UIManager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace Baltrix::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kActions = 5;
constexpr std::int32_t kStartGold = 5000;
constexpr std::int32_t kCollectedGold = 40;

// The profile's keys in the file, as text: the seven of the game manager and the purchases.
std::string SavedProfile(const fs::path& file) {
  const Engine::PrefsStore saved(file, Engine::PrefsStore::Access::kReadOnly);
  std::string out;
  for (const char* key : {"Player_Action_Point", "Player_Gold", "PlayerBallIndex", "PlayerStage", "AP_ChargingStartTime",
                          "VibrateSwitch", "SoundSwitch"}) {
    out += std::string(key) + "=";
    if (const Engine::PrefValue* v = saved.Find(key))
      std::visit([&](const auto& x) { out += (std::ostringstream() << x).str(); }, *v);
    out += "\n";
  }
  for (int ball = 0; ball < 10; ++ball) {
    const std::string key = "BallPurchaseInfo_" + std::to_string(ball);
    if (saved.HasKey(key)) out += key + "=" + std::to_string(saved.GetInt(key)) + "\n";
  }
  return out;
}

// What the child tells the parent through its pipe.
struct Report {
  int action = 0;       // finished actions so far
  char profile[1024];   // the file's profile after it (reference run only)
};

class ProfileCrash : public GameScene {
 protected:
  // One run of the game in a child process, killed at the n-th sync (0: never) or right after
  // the given action (0: never). Returns the child's reports and its exit code.
  std::vector<Report> Play(int exitAtSync, int exitAfterAction, bool snapshots, int* exitCode) {
    int pipeFds[2];
    EXPECT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(pipeFds[0]);
      Child(exitAtSync, exitAfterAction, snapshots, pipeFds[1]);
    }
    close(pipeFds[1]);
    std::vector<Report> reports;
    Report r;
    while (read(pipeFds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r)) reports.push_back(r);
    close(pipeFds[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return reports;
  }

  // A profile with gold enough for a ball, as a player who has played a while has.
  void FreshProfile() {
    fs::remove_all(folder_.path() / "run");
    fs::create_directory(folder_.path() / "run");
    Engine::PrefsStore s(file_);
    s.SetInt("Player_Gold", kStartGold);
    ASSERT_TRUE(s.Save());
  }

  const TempDir folder_;
  const fs::path file_ = folder_.path() / "run" / Engine::PrefsStore::kFileName;

 private:
  [[noreturn]] void Child(int exitAtSync, int exitAfterAction, bool snapshots, int reportFd) {
    int code = 0;
    try {
      FaultVfs faults({.exitAtSync = exitAtSync});
      Engine::PrefsStore store(file_);
      store.MakeCurrent();
      // Every run alike, so that each shows the same states: the same clock, the same frames.
      world().Service<Engine::Clock>().Set(Engine::Clock::ParseIso("2026-12-24T10:00:00").value());
      Start();
      Steps(2);
      int done = 0;
      const auto finished = [&] {
        Report r{++done, {}};
        if (snapshots) SavedProfile(file_).copy(r.profile, sizeof r.profile - 1);
        if (write(reportFd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(2);
        if (done == exitAfterAction) _exit(FaultVfs::kCrashExit);
      };
      UIManager& ui = *UIManager::Instance();
      game().IsSkip_AD = true;  // every advertisement watched at once
      finished();               // 1: started

      ui.OnClickShopBtn();
      ui.OnClickNextBall(true);  // a ball sold for gold
      Press(ui.Shop_Purchase_Gold.get());
      Steps(2);
      ui.OnClickShopExit();
      finished();  // 2: bought

      Press(ui.Title_AD_RewardBtn.get());
      Steps(180);  // the coins fly to the counter
      finished();  // 3: free gold

      Press(ui.Title_GameStartBtn.get());  // a chapter's first stage: one action point
      finished();                          // 4: started a chapter
      game().AcquireGold = kCollectedGold;
      ball().OnStartMove({0, 0, 1});  // the first stage is won straight ahead
      for (int i = 0; i < 600 && !ui.SResult_ClearRewardBtn_Claim->gameObject().activeInHierarchy(); ++i) Steps(1);
      Press(ui.SResult_ClearRewardBtn_Claim.get());
      for (int i = 0; i < 600 && game().SelectedStage == 0; ++i) Steps(1);
      if (game().SelectedStage != 1) throw std::runtime_error("the next stage did not start");
      finished();  // 5: cleared, rewarded, on to the next stage
    } catch (const std::exception& e) {
      std::fprintf(stderr, "the played run failed: %s\n", e.what());
      code = 3;
    }
    _exit(code);
  }

  void Press(Engine::Button* button) {
    if (!button) throw std::runtime_error("a button is missing");
    const auto pressed = world().Service<Engine::EventSystem>().Press(*button);
    if (!pressed) throw std::runtime_error("not pressed: " + pressed.reason);
    Steps(1);
  }
};

TEST_F(ProfileCrash, TheProfileIsBeforeOrAfterEachActionAtEveryKill) {
  FreshProfile();
  std::vector<std::string> states{SavedProfile(file_)};  // as the game finds it
  int code = -1;
  const std::vector<Report> reference = Play(0, 0, true, &code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(reference.size(), static_cast<std::size_t>(kActions));
  for (const Report& r : reference) states.emplace_back(r.profile);
  // Each action but the start changes the profile (else a kill could not tell its halves apart).
  for (int a = 2; a <= kActions; ++a) ASSERT_NE(states[a - 1], states[a]) << "action " << a << " saved nothing";

  // Killed with `finished` actions done: the state after the last of them, or (killed in the
  // middle of the next one) after that next one too.
  const auto check = [&](const std::string& when, std::size_t finished, bool duringNext) {
    const std::string found = SavedProfile(file_);
    if (found == states[finished] || (duringNext && finished + 1 < states.size() && found == states[finished + 1])) return;
    const bool earlier = std::find(states.begin(), states.begin() + finished, found) != states.begin() + finished;
    ADD_FAILURE() << when << (earlier ? ": a finished action was lost" : ": a profile between two states") << ":\n"
                  << found;
  };
  int kills = 0;
  for (int sync = 1;; ++sync) {
    FreshProfile();
    const std::vector<Report> done = Play(sync, 0, false, &code);
    if (code == 0) break;  // past the last sync
    ASSERT_EQ(code, FaultVfs::kCrashExit);
    check("killed at sync " + std::to_string(sync), done.size(), true);
    ++kills;
  }
  EXPECT_GE(kills, kActions) << "too few writes to prove anything";
  for (int action = 1; action <= kActions; ++action) {
    FreshProfile();
    Play(0, action, false, &code);
    ASSERT_EQ(code, FaultVfs::kCrashExit);
    check("killed after action " + std::to_string(action), static_cast<std::size_t>(action), false);
  }
}

}  // namespace
}  // namespace Baltrix::testing
