/*
 * Exercises the script parser, the JSON matcher and the output check on short literal texts,
 * without starting the game. The parse tests look at line numbers, options, splitting at restarts
 * and refused scripts. The check tests first build a Script with ParseScript and then feed
 * CheckRun made-up console output and exit codes, so they depend on the parser as well. Most of
 * them are tables in which each row names one deviation and what it should lead to.
 */
#include "ScriptCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace E2e;
using nlohmann::json;

TEST(ScriptParse, SeparatesCommandsFromTheHarnessLines) {
  const Script s = ParseScript(
      "# a stage with one wall\n"
      "args --scene scenes/wall.json  --seed 3\n"
      "\n"
      "  frames 2  \r\n"
      "expect {\"frame\":2}\n"
      "expect {\"ok\":true}\n"
      "get Missing.Field\n"
      "expect-error unknown class\n");
  EXPECT_EQ(s.args, (std::vector<std::string>{"--scene", "scenes/wall.json", "--seed", "3"}));
  ASSERT_EQ(s.steps.size(), 2u);
  EXPECT_EQ(s.steps[0].line, 4);
  EXPECT_EQ(s.steps[0].command, "frames 2");
  ASSERT_EQ(s.steps[0].expectations.size(), 2u);
  EXPECT_EQ(s.steps[0].expectations[1].line, 6);
  ASSERT_EQ(s.steps[1].expectations.size(), 1u);
  EXPECT_TRUE(s.steps[1].expectations[0].error);
  EXPECT_EQ(s.steps[1].expectations[0].text, "unknown class");
  EXPECT_EQ(s.Commands(), "frames 2\nget Missing.Field\n");
}

TEST(ScriptParse, RestartsSplitTheScriptIntoRunsWithTheSameOptions) {
  const Script s = ParseScript("args --seed 3\nframes 1\nexpect {\"frame\":1}\nrestart\nprefs Player_Gold\nframes 2\n");
  const std::vector<Script> runs = s.Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Commands(), "frames 1\n");
  EXPECT_EQ(runs[0].steps[0].expectations.size(), 1u);
  EXPECT_EQ(runs[1].Commands(), "prefs Player_Gold\nframes 2\n");
  EXPECT_EQ(runs[1].steps[0].line, 5);
  EXPECT_EQ(runs[1].args, s.args);
  EXPECT_EQ(ParseScript("frames 1\n").Runs().size(), 1u);
}

TEST(ScriptParse, RefusesWhatCannotBeATest) {
  const char* scripts[] = {
      "expect {\"ok\":true}\n",             // nothing to check yet
      "frames 1\nexpect {ok:true}\n",       // not JSON
      "frames 1\nargs --seed 1\n",          // too late to start with it
      "args --data-dir /home\nframes 1\n",  // the harness's own
      "# only a note\n\n",                  // tests nothing
      "restart\nframes 1\n",                // nothing ran before it
      "frames 1\nrestart\nrestart\n",       // two restarts with nothing between
  };
  for (const char* text : scripts) EXPECT_THROW(ParseScript(text), ScriptError) << text;
}

TEST(ScriptMatch, ExpectedIsASubsetWithNumbersCloseEnough) {
  struct Case {
    const char* expected;
    const char* actual;
    bool matches;
  };
  // Below 1 the tolerance is a flat 0.0001, so 1.00001 for 1 and -0.00001 for 0 pass, but 1.01 is
  // off by 0.01. For 10000 it grows to 1, which admits 10000.5. Objects may hold more than
  // expected, arrays may not, and types do not convert: neither "4" and 4 nor true and 1 are
  // equal.
  const Case cases[] = {
      {R"({"ok":true,"value":4})", R"({"ok":true,"value":4.0,"extra":1})", true},
      {R"({"value":[1,0,0]})", R"({"value":[1.00001,0,-0.00001]})", true},
      {R"({"value":[1,0,0]})", R"({"value":[1.01,0,0]})", false},
      {R"({"value":[1,0]})", R"({"value":[1,0,0]})", false},
      {R"({"value":{"a":1}})", R"({"value":{"a":1,"b":2}})", true},
      {R"({"value":"4"})", R"({"value":4})", false},
      {R"({"value":true})", R"({"value":1})", false},
      {R"({"value":null})", R"({})", false},
      {R"({"value":10000})", R"({"value":10000.5})", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Matches(json::parse(c.expected), json::parse(c.actual)), c.matches) << c.expected << " vs " << c.actual;
}

TEST(ScriptCheck, FindsEveryWayARunCanDisagree) {
  const Script s = ParseScript(
      "frames 1\n"
      "expect {\"frame\":1}\n"
      "get X.y\n"
      "expect-error unknown\n");
  struct Case {
    const char* name;
    std::string output;
    int exitCode;
    std::size_t faults;
  };
  const std::string good = "{\"ok\":true,\"frame\":1}\n{\"ok\":false,\"error\":\"unknown class 'X'\"}\n";
  // The exit code in each row is chosen with care, because a wrong one adds a fault. Where the
  // second command fails, 1 is right; where it succeeds or has no reply, no command failed and 0
  // is right. "not a reply" yields two faults: the unreadable line, and exit code 3 where 0 was
  // expected, since such a line is not counted as a failed command.
  const Case cases[] = {
      {"as expected", good, 1, 0},
      {"wrong exit code", good, 0, 1},
      {"wrong value", "{\"ok\":true,\"frame\":2}\n{\"ok\":false,\"error\":\"unknown class 'X'\"}\n", 1, 1},
      {"other error", "{\"ok\":true,\"frame\":1}\n{\"ok\":false,\"error\":\"no active X\"}\n", 1, 1},
      {"expected failure succeeded", "{\"ok\":true,\"frame\":1}\n{\"ok\":true,\"value\":1}\n", 0, 1},
      {"reply missing", "{\"ok\":true,\"frame\":1}\n", 0, 1},
      {"not a reply", "{\"ok\":true,\"frame\":1}\nSegmentation fault\n", 3, 2},
      {"reply too many", good + "{\"ok\":true}\n", 1, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckRun(s, c.output, c.exitCode, "t.txt").size(), c.faults) << c.name;
}

TEST(ScriptCheck, AnUnexpectedFailureFailsTheScriptAndQuitEndsThePairing) {
  // Two replies answer three commands. The check stops pairing at quit, so neither the missing
  // reply to frames 1 nor its expectation is reported. The failed get makes exit code 1 correct,
  // which leaves its own failure as the single message.
  const Script s = ParseScript("get X.y\nquit\nframes 1\nexpect {\"frame\":1}\n");
  const auto faults = CheckRun(s, "{\"ok\":false,\"error\":\"unknown class 'X'\"}\n{\"ok\":true}\n", 1, "t.txt");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "t.txt:1: get X.y\n  failed: {\"ok\":false,\"error\":\"unknown class 'X'\"}");
}
