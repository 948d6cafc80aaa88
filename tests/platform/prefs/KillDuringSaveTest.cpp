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

// Every save writes one generation number into every key, in all three types.
void SaveGeneration(PrefsStore& s, std::int32_t gen) {
  s.SetInt("gen", gen);
  for (int k = 0; k < kIntKeys; ++k) s.SetInt("k" + std::to_string(k), gen);
  s.SetFloat("f", static_cast<float>(gen));
  s.SetString("s", "generation " + std::to_string(gen));
  s.Save();
}

[[noreturn]] void SaveForever(const std::filesystem::path& file) {
  PrefsStore s(file);
  for (std::int32_t gen = s.GetInt("gen") + 1;; ++gen) SaveGeneration(s, gen);
}

// The generation the file holds, after checking that every key holds that same one.
std::int32_t CheckedGeneration(const PrefsStore& s) {
  if (!s.HasKey("gen")) {
    EXPECT_FALSE(s.HasKey("k0"));
    EXPECT_FALSE(s.HasKey("s"));
    return 0;
  }
  const std::int32_t gen = s.GetInt("gen");
  for (int k = 0; k < kIntKeys; ++k) EXPECT_EQ(s.GetInt("k" + std::to_string(k), -1), gen) << "k" << k;
  EXPECT_EQ(s.GetFloat("f", -1), static_cast<float>(gen));
  EXPECT_EQ(s.GetString("s"), "generation " + std::to_string(gen));
  return gen;
}
}  // namespace

TEST(PrefsKilledDuringSave, FileHoldsTheOldOrTheNewProfileEntirely) {
  TempDir dir;
  const auto file = dir.path() / PrefsStore::kFileName;
  std::mt19937 rng(20261223);
  std::uniform_int_distribution<int> lifeMicros(1000, 12000);
  std::int32_t last = 0;
  LogCapture log;
  for (int kill = 0; kill < 40; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(file);
    std::this_thread::sleep_for(std::chrono::microseconds(lifeMicros(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own";

    PrefsStore reopened(file);
    ASSERT_TRUE(reopened.persistent());
    const std::int32_t gen = CheckedGeneration(reopened);
    EXPECT_GE(gen, last) << "a committed save was lost";
    last = gen;
  }
  EXPECT_GT(last, 40) << "too few saves ran to prove anything";
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}
