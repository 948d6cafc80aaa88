#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

using namespace Engine;

namespace {
constexpr int kIntKeys = 8;

// Built with append: GCC 12 warns wrongly (-Wrestrict) on "literal" + std::string at -O2.
std::string Numbered(const char* prefix, std::int32_t n) { return std::string(prefix).append(std::to_string(n)); }

// Every save writes one generation number into every key, in all three types.
void SaveGeneration(PrefsStore& s, std::int32_t gen) {
  s.SetInt("gen", gen);
  for (int k = 0; k < kIntKeys; ++k) s.SetInt(Numbered("k", k), gen);
  s.SetFloat("f", static_cast<float>(gen));
  s.SetString("s", Numbered("generation ", gen));
  s.Save();
}

// Reports each generation on `reportFd` once its save has returned.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int reportFd) {
  PrefsStore s(file);
  for (std::int32_t gen = s.GetInt("gen") + 1;; ++gen) {
    SaveGeneration(s, gen);
    if (write(reportFd, &gen, sizeof gen) != sizeof gen) _exit(1);
  }
}

// The generation the file holds, after checking that every key holds that same one.
std::int32_t CheckedGeneration(const PrefsStore& s) {
  if (!s.HasKey("gen")) {
    EXPECT_FALSE(s.HasKey("k0"));
    EXPECT_FALSE(s.HasKey("s"));
    return 0;
  }
  const std::int32_t gen = s.GetInt("gen");
  for (int k = 0; k < kIntKeys; ++k) EXPECT_EQ(s.GetInt(Numbered("k", k), -1), gen) << "k" << k;
  EXPECT_EQ(s.GetFloat("f", -1), static_cast<float>(gen));
  EXPECT_EQ(s.GetString("s"), Numbered("generation ", gen));
  return gen;
}
}  // namespace

TEST(PrefsKilledDuringSave, FileHoldsTheOldOrTheNewProfileEntirely) {
  TempDir dir;
  const auto file = dir.path() / PrefsStore::kFileName;
  std::mt19937 rng(20261223);
  std::uniform_int_distribution<int> savesFirst(1, 3), thenMicros(0, 2000);
  std::int32_t last = 0;
  LogCapture log;
  for (int kill = 0; kill < 40; ++kill) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(report[0]);
      SaveForever(file, report[1]);
    }
    close(report[1]);
    // Let a few saves finish whatever the machine's speed, then kill at a random moment.
    std::int32_t saved = last;
    for (int n = savesFirst(rng); n > 0; --n) ASSERT_EQ(read(report[0], &saved, sizeof saved), sizeof saved);
    std::this_thread::sleep_for(std::chrono::microseconds(thenMicros(rng)));
    ::kill(child, SIGKILL);
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own";

    PrefsStore reopened(file);
    ASSERT_TRUE(reopened.persistent());
    const std::int32_t gen = CheckedGeneration(reopened);
    EXPECT_GE(gen, saved) << "a save that had returned was lost";
    last = gen;
  }
  EXPECT_GT(last, 40) << "too few saves ran to prove anything";
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}
