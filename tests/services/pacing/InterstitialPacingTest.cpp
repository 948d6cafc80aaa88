// Interstitial pacing over an in-memory preference store and the world's clock (the one the
// console's `clock` moves): access days counted per start, the free questions of each day, Stage
// and Time mode, and the schedule file.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/os/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"
#include "services/pacing/InterstitialPacingSettings.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Engine::PlayerPrefs;
using Mode = NorrikInterstitialAdsController::eAdsType;
using Data = NorrikInterstitialAdsController::AdsData;

class Pacing : public ::testing::Test {
 protected:
  Pacing() {
    Engine::Debug::SetEcho(false);
    world.MakeCurrent();
    prefs.MakeCurrent();
    SetClock("2026-03-01T10:00:00");
    NorrikInterstitialAdsController::ResetForTests();
  }
  ~Pacing() override {
    NorrikInterstitialAdsController::ResetForTests();
    Engine::Debug::SetEcho(true);
  }

  void SetClock(const char* iso) { world.Service<Engine::Clock>().Set(Engine::Clock::ParseIso(iso).value()); }
  void AdvanceSeconds(double s) {
    world.Service<Engine::Clock>().Advance(std::chrono::microseconds(static_cast<long long>(s * 1e6)));
  }

  // One start of the game: the controller of the last run goes, a new one reads the store.
  NorrikInterstitialAdsController& Start(Mode mode, std::vector<Data> list) {
    if (controller) world.Destroy(&controller->gameObject());
    NorrikInterstitialAdsController::ResetForTests();
    InterstitialPacingSettings settings{"Pace", mode, std::move(list)};
    controller = &settings.AddController(world);
    return *controller;
  }
  std::string Answers(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += controller->IsInterstitialAds() ? 'T' : 'F';
    return out;
  }
  static int Int(const char* key) { return PlayerPrefs::GetInt(key, -999); }

  Engine::World world;
  Engine::PrefsStore prefs;
  Engine::LogCapture log;
  NorrikInterstitialAdsController* controller = nullptr;
};

TEST_F(Pacing, TheFirstStartCountsDayOneAndTakesTheLastEntryReached) {
  Start(Mode::Stage, {{0, 5, 1, 0}, {1, 2, 3, 0}, {2, 7, 4, 0}});
  EXPECT_EQ(Int("Pace_days"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Pace_last"), "2026-03-01");
  EXPECT_EQ(PlayerPrefs::GetString("Pace_view"), "2026-03-01T10:00:00");
  EXPECT_EQ(Int("Pace_remain"), 2);
  EXPECT_EQ(controller->CurrData.FreeCnt, 2);
  EXPECT_EQ(controller->PfKeyRemainPlayCountForAds, "Pace_remain");
}

TEST_F(Pacing, StageModeGivesTheFreeQuestionsThenEveryIntervalTh) {
  struct Case {
    int freeCnt, interval;
    const char* answers;
  } cases[] = {
      {2, 3, "FFTFFTFFT"},
      {0, 1, "TTTT"},
      {1, 2, "FTFTF"},
      {0, 0, "TTT"},  // an interval of 0 stores -1: every question after the free ones
      {3, 3, "FFFTFFT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    prefs.DeleteAll();
    Start(Mode::Stage, {{1, c.freeCnt, c.interval, 0}});
    EXPECT_EQ(Answers(static_cast<int>(std::string(c.answers).size())), c.answers);
  }
}

TEST_F(Pacing, AnotherStartTheSameDayKeepsTheCountAndALaterDayRefillsIt) {
  const std::vector<Data> list = {{1, 2, 3, 0}, {3, 1, 2, 0}};
  Start(Mode::Stage, list);
  EXPECT_EQ(Answers(3), "FFT");
  SetClock("2026-03-01T23:59:59");
  Start(Mode::Stage, list);
  EXPECT_EQ(Int("Pace_days"), 1);
  EXPECT_EQ(Int("Pace_remain"), 2);
  EXPECT_EQ(Answers(3), "FFT");

  // A run that goes on past midnight stays on the day it started.
  SetClock("2026-03-02T00:00:01");
  EXPECT_EQ(Answers(1), "F");
  EXPECT_EQ(Int("Pace_days"), 1);

  // A week later is one more access day, not seven.
  SetClock("2026-03-09T08:00:00");
  Start(Mode::Stage, list);
  EXPECT_EQ(Int("Pace_days"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("Pace_last"), "2026-03-09");
  EXPECT_EQ(Answers(3), "FFT");
  // The third access day moves to the second entry: one free, then every second.
  SetClock("2026-03-10T08:00:00");
  Start(Mode::Stage, list);
  EXPECT_EQ(Int("Pace_days"), 3);
  EXPECT_EQ(controller->CurrData.Day, 3);
  EXPECT_EQ(Answers(5), "FTFTF");
}

TEST_F(Pacing, TimeModeNeedsTheFreeQuestionsUsedAndStrictlyMoreThanTheInterval) {
  Start(Mode::Time, {{1, 0, 0, 60}});
  AdvanceSeconds(60);
  EXPECT_EQ(Answers(1), "F");  // exactly 60 s after the first start
  AdvanceSeconds(1);
  EXPECT_EQ(Answers(1), "T");
  EXPECT_EQ(PlayerPrefs::GetString("Pace_view"), "2026-03-01T10:01:01");
  AdvanceSeconds(30);
  EXPECT_EQ(Answers(1), "F");
  AdvanceSeconds(31);
  EXPECT_EQ(Answers(1), "T");
  EXPECT_EQ(Int("Pace_remain"), -4);  // keeps falling within the day

  // Free questions come first whatever the time, and a new day refills them.
  prefs.DeleteAll();
  Start(Mode::Time, {{1, 2, 0, 10}});
  AdvanceSeconds(3600);
  EXPECT_EQ(Answers(3), "FFT");
  SetClock("2026-03-02T10:00:00");
  Start(Mode::Time, {{1, 2, 0, 10}});
  EXPECT_EQ(Int("Pace_remain"), 2);
  EXPECT_EQ(Answers(3), "FFT");
}

TEST_F(Pacing, AStoredTimeThatDoesNotReadBackRestartsTheInterval) {
  PlayerPrefs::SetString("Pace_view", "23/12/2026 10:00");
  Start(Mode::Time, {{1, 0, 0, 60}});
  AdvanceSeconds(3600);
  EXPECT_EQ(Answers(1), "F");
  EXPECT_EQ(PlayerPrefs::GetString("Pace_view"), "2026-03-01T11:00:00");
  AdvanceSeconds(61);
  EXPECT_EQ(Answers(1), "T");
}

TEST_F(Pacing, WithoutAScheduleNothingIsCountedOrDue) {
  Start(Mode::Stage, {});
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines().back().text, "Invalid Interstitial Ads Controller Data!!");
  EXPECT_EQ(Answers(3), "FFF");
  EXPECT_FALSE(PlayerPrefs::HasKey("Pace_days"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Pace_remain"));
  EXPECT_FALSE(PlayerPrefs::HasKey("_remain"));
}

TEST_F(Pacing, ADuplicateControllerLeavesTheCountersAlone) {
  Start(Mode::Stage, {{1, 2, 3, 0}});
  SetClock("2026-03-05T10:00:00");
  InterstitialPacingSettings{"Pace", Mode::Stage, {{1, 2, 3, 0}}}.AddController(world);
  EXPECT_EQ(Int("Pace_days"), 1);
}

class PacingFile : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) {
    std::ofstream(file) << text;
    return file;
  }
  // A folder of its own: tests of this fixture run side by side.
  TempDir dir;
  std::filesystem::path file = dir.path() / "pacing.json";
};

TEST_F(PacingFile, TheShippedScheduleGivesSomeFreeWinsThenEveryFew) {
  // CTest names the assets folder; a run by hand from the source folder finds it there.
  const char* assets = std::getenv("BALTRIX_ASSETS");
  const auto settings =
      InterstitialPacingSettings::Load(std::filesystem::path(assets ? assets : "assets") / "settings/InterstitialPacing.json");
  ASSERT_FALSE(settings.DataList.empty());
  EXPECT_FALSE(settings.ProjectKey.empty());
  EXPECT_EQ(settings.DataList.front().Day, 1);
  EXPECT_GT(settings.DataList.front().FreeCnt, 0);
  EXPECT_GT(settings.DataList.front().IntervalStage, 1);
}

TEST_F(PacingFile, BadFilesAreRefusedNamingThePlace) {
  const std::string entry = R"({"Day":1,"FreeCnt":2,"IntervalStage":3,"IntervalTime":60})";
  struct Case {
    std::string text;
    const char* where;
  } cases[] = {
      {"not json", "is not valid JSON"},
      {R"({"ProjectKey":"P","AdsType":"Stage"})", "DataList: is missing"},
      {R"({"ProjectKey":"P","AdsType":"Stage","DataList":[]})", "DataList: must be a list"},
      {R"({"ProjectKey":"","AdsType":"Stage","DataList":[)" + entry + "]}", "ProjectKey: must be"},
      {R"({"ProjectKey":"P","AdsType":"Days","DataList":[)" + entry + "]}", "AdsType: must be"},
      {R"({"ProjectKey":"P","AdsType":"Time","DataList":[)" + entry + "],\"Extra\":1}", "Extra: is not a setting"},
      {R"({"ProjectKey":"P","AdsType":"Time","DataList":[{"Day":1,"FreeCnt":-1,"IntervalStage":3,"IntervalTime":60}]})",
       "DataList[0].FreeCnt: must be a whole number"},
      {R"({"ProjectKey":"P","AdsType":"Time","DataList":[)" + entry + R"(,{"Day":2,"FreeCnt":1,"IntervalStage":3}]})",
       "DataList[1].IntervalTime: is missing"},
      {R"({"ProjectKey":"P","AdsType":"Time","DataList":[{"Day":1.5,"FreeCnt":1,"IntervalStage":3,"IntervalTime":1}]})",
       "DataList[0].Day: must be a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      InterstitialPacingSettings::Load(Write(c.text));
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
