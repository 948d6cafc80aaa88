// The replay file: what it keeps reads back the same, and a file it cannot trust is refused
// with the reason.
#include "flow/replay/Replay.h"

#include <gtest/gtest.h>

namespace Baltrix::testing {
namespace {

// Builds one small replay that the tests write to JSON, read back, damage or compare. The refusal
// cases search its JSON for exact pieces of text, so a changed value here, or a changed number
// format in the writer, needs the same change there. Replay::FromJson either returns a complete
// replay or throws ReplayError with the reason.
Replay Sample() {
  Replay r;
  r.game = GameVersion();
  r.stage = 4;
  r.stageKey = "0123456789abcdef";
  r.ball = 1;
  r.random = "5489 1 2";
  r.turrets = {{{1, 0.65f, -2}, Engine::Quaternion(0, 1, 0, 0), 0.25f}};  // half a turn about x
  for (float dt : {1.0f / 60, 1.0f / 60, 0.02f}) r.AddStep(dt);
  r.inputs = {{0, ReplayInputKind::Press, {0, 0}}, {3, ReplayInputKind::Release, {0.6f, 0.8f}}, {90, ReplayInputKind::Revive, {0, 0}}};
  r.checkpoints = {{0, "aa"}, {30, "bb"}};
  r.result = "clear";
  r.frames = 120;
  r.gold = 3;
  r.launches = 1;
  return r;
}

TEST(ReplayFile, ReadsBackWhatItKeeps) {
  const Replay r = Replay::FromJson(Sample().ToJson());
  // Equal text alone would miss a value written wrongly both times, so the checks below look at
  // the fields themselves.
  EXPECT_EQ(r.ToJson(), Sample().ToJson());
  ASSERT_EQ(r.steps.size(), 2u) << "equal steps are kept as one run";
  EXPECT_EQ(r.steps[0].count, 2);
  EXPECT_FLOAT_EQ(r.StepAt(1), 1.0f / 60);
  // Steps 0 and 1 belong to the first run of two, so index 2 is the first to fall in the second
  // run.
  EXPECT_FLOAT_EQ(r.StepAt(2), 0.02f);
  EXPECT_FLOAT_EQ(r.StepAt(500), 0.02f) << "past the end the last step goes on";
  EXPECT_EQ(r.inputs[1].kind, ReplayInputKind::Release);
  EXPECT_FLOAT_EQ(r.inputs[1].heading.y, 0.8f);
  EXPECT_EQ(r.turrets[0].position, Engine::Vector3(1, 0.65f, -2));
  // The quaternion's constructor takes w first: (0, 1, 0, 0) has x = 1, where the identity would
  // have 0.
  EXPECT_FLOAT_EQ(r.turrets[0].rotation.x, 1) << "the turret's aim, not the identity";
}

TEST(ReplayFile, AFileItCannotTrustIsRefusedWithTheReason) {
  const std::string good = Sample().ToJson();
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    const auto at = s.find(from);
    // Text that is not found fails here by name, before replace() throws for the bad position.
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
  };
  const std::pair<std::string, std::string> cases[] = {
      {"{", "not JSON"},
      {R"({"format": "something else"})", "not a replay file"},
      {with(R"("version":1)", R"("version":2)"), "format version 2"},
      {with(R"("stage":4,)", ""), "/stage is missing"},
      {with(R"([[0.01666666753590107,2])", R"([[-1,2])"), "/steps"},
      {with(R"([[0.01666666753590107,2])", R"([[0.0166,0])"), "/steps"},
      {with(R"({"frame":3)", R"({"frame":-3)"), "frame order"},
      {with(R"("kind":"revive")", R"("kind":"teleport")"), "teleport"},
      {with(R"("heading":[0.6000000238418579,0.800000011920929])", R"("heading":[0.6])"), "heading needs 2"},
  };
  for (const auto& [text, reason] : cases) {
    try {
      Replay::FromJson(text);
      ADD_FAILURE() << text << " was accepted";
    } catch (const ReplayError& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
}

TEST(ReplayFile, TheBestClearHasFewestLaunchesThenMostGoldThenIsFastest) {
  Replay a = Sample(), b = Sample();
  b.launches = 2;
  b.gold = 99;
  // One launch with 3 gold beats two launches with 99: gold counts only between equal launches.
  EXPECT_TRUE(a.BetterClearThan(b));
  b.launches = 1;
  EXPECT_TRUE(b.BetterClearThan(a)) << "more gold";
  b.gold = a.gold;
  // Launches and gold are now equal, so 110 frames against 120 decide.
  b.frames = a.frames - 10;
  EXPECT_TRUE(b.BetterClearThan(a)) << "faster";
  // The comparison is strict, so an equal clear does not count as better.
  EXPECT_FALSE(a.BetterClearThan(a));
}

}  // namespace
}  // namespace Baltrix::testing
