/*
 * Runs the built game as a child process and checks what its command line promises: exit codes,
 * JSON replies on standard output and messages on standard error. The App fixture gives each test
 * a temporary folder, and Args adds the options that point the game at it. Most tests write files
 * there, call RunBaltrix and parse the output with Replies; the signal test drives a
 * BaltrixProcess itself, because it must act while the game runs. The expected exit codes are 0
 * for a good run, 1 for a script with a failed command, 2 for a bad command line and 3 for a start
 * that cannot go on.
 */
#include "BaltrixProcess.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Expects one JSON value per line. json::parse throws on anything else, so a stray line on
// standard output fails the test.
std::vector<json> Replies(const std::string& out) {
  std::vector<json> replies;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) replies.push_back(json::parse(line));
  return replies;
}

struct App : ::testing::Test {
  // Must stay the first member: `data` and `assets` are initialised from it, and members are
  // initialised in the order they are declared.
  TempDir tmp;
  // Only named here, not created, so a prefs file found in it later shows that the game made the
  // folder.
  fs::path data = tmp.path() / "data";
  // The game's assets folder, empty unless a test fills it: the console's own behaviour is
  // tested on an empty world.
  fs::path assets = [this] {
    fs::create_directories(tmp.path() / "assets");
    return tmp.path() / "assets";
  }();
  // The caller's options come after the fixed ones. Tests of a start without --headless build
  // their own list.
  std::vector<std::string> Args(std::vector<std::string> more) {
    std::vector<std::string> args{"--headless", "--data-dir", data.string(), "--assets", assets.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
};
}  // namespace

TEST_F(App, ScriptAnswersEachCommandGoesOnAfterFailuresAndExitsOne) {
  const fs::path script = tmp.path() / "script.txt";
  std::ofstream(script) << "frames 3\n"
                           "clock 2026-12-23T12:00:00\n"
                           "wait 1.5\n"
                           "clock\n"
                           "no-such-command\n"
                           "# a comment, then a blank line\n"
                           "\n"
                           "prefs Player_Gold\n"
                           "quit\n"
                           "frames 1\n";
  const BaltrixRun run = RunBaltrix(tmp.path(), Args({"--script", script.string()}));
  // One failed command is enough for exit code 1, although the commands after it still ran.
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const auto replies = Replies(run.out);
  // Ten script lines give seven replies: the comment and the blank line are not answered, and
  // "frames 1" stands after quit. ASSERT stops the test here, since indexing a shorter vector
  // would be undefined.
  ASSERT_EQ(replies.size(), 7u) << run.out;
  EXPECT_EQ(replies[0], json::parse(R"({"ok":true,"frames":3,"frame":3})"));
  // Waiting 1.5 seconds runs 90 frames at 60 per second, on top of the first 3.
  EXPECT_EQ(replies[2]["frame"], 3 + 90);
  // The clock was set to 12:00:00 and moved on by 1.5 seconds; the half second is cut off, not
  // rounded up to :02.
  EXPECT_EQ(replies[3]["clock"], "2026-12-23T12:00:01");
  EXPECT_EQ(replies[4]["ok"], false);
  EXPECT_NE(replies[4]["error"].get<std::string>().find("no-such-command"), std::string::npos);
  // Asking for a key that was never stored is not an error: the reply is ok with a null value.
  EXPECT_EQ(replies[5], json::parse(R"({"ok":true,"key":"Player_Gold","value":null})"));
  EXPECT_EQ(replies[6], json::parse(R"({"ok":true})"));
  EXPECT_TRUE(fs::exists(data / "prefs.sqlite3"));
}

TEST_F(App, ScriptFromStandardInputEndsAtEndOfInputWithExitZero) {
  // Covers two line endings at once: a carriage return before the newline, and a last command with
  // no newline at all. There is no quit, so the end of input must stop the game.
  const BaltrixRun run = RunBaltrix(tmp.path(), Args({"--script", "-"}), "frames 2\r\nlog");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto replies = Replies(run.out);
  ASSERT_EQ(replies.size(), 2u) << run.out;
  EXPECT_EQ(replies[0]["frame"], 2);
  EXPECT_EQ(replies[1]["lines"][0]["text"], "running headless");
}

TEST_F(App, QuitSignalEndsARunningGameCleanly) {
  for (int signo : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signo);
    // Without this, the prefs file left by the first signal's run would satisfy the check in the
    // second.
    fs::remove_all(data);
    BaltrixProcess game(tmp.path(), Args({}));
    // The signal must wait until the game reports that it is up. Before a handler is in place, the
    // default action would kill the process and Wait would return -1.
    ASSERT_TRUE(game.WaitForError("running headless"));
    game.Signal(signo);
    const BaltrixRun run = game.Wait();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Shows that the game handled the signal itself and left by its normal way out, which also
    // leaves the prefs file behind.
    EXPECT_NE(run.err.find("received: quitting"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(data / "prefs.sqlite3"));
  }
}

TEST_F(App, SaysWhyItRunsHeadless) {
  using Env = std::map<std::string, std::optional<std::string>>;
  struct Case {
    std::vector<std::string> args;
    Env env;
    const char* note;
  };
  // A nullopt removes the variable from the child's environment, so the result does not depend on
  // whether the machine running the tests has a display.
  const Case cases[] = {
      {{}, {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
       "no display reachable"},
      // A display that is named but not there: the window cannot open, the game still runs.
      {{}, {{"DISPLAY", ":4242"}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
       "cannot open a window"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // Args is not used because it adds --headless; here the game has to fall back to headless by
    // itself and say why.
    args.insert(args.end(), {"--data-dir", data.string(), "--assets", assets.string(), "--script", "-"});
    const BaltrixRun run = RunBaltrix(tmp.path(), args, "quit\n", c.env);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find(c.note), std::string::npos) << run.err;
  }
}

TEST_F(App, BadStartIsAMessageAndANonZeroExit) {
  // A plain file, used below where a data folder is expected.
  std::ofstream(tmp.path() / "a-file") << "x";
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    const char* message;
  };
  // The first four cases are mistakes in the command line itself and exit with 2. The last three
  // are well-formed but name something that cannot be used, and exit with 3.
  const Case cases[] = {
      {{"--bogus"}, 2, "unknown option \"--bogus\""},
      {{"--seed", "-4"}, 2, "--seed needs a whole number"},
      {{"--headless", "--offscreen"}, 2, "cannot be combined"},
      {{"--data-dir"}, 2, "--data-dir needs a value"},
      {{"--data-dir", (tmp.path() / "a-file").string()}, 3, "is not a folder"},
      {{"--headless", "--data-dir", data.string(), "--assets", assets.string(), "--script",
        (tmp.path() / "none").string()},
       3,
       "cannot open script"},
      {{"--headless", "--data-dir", data.string(), "--assets", (tmp.path() / "none").string()}, 3, "--assets"},
  };
  for (const Case& c : cases) {
    const BaltrixRun run = RunBaltrix(tmp.path(), c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // Help and version are answers, not errors: they go to standard output with exit code 0.
  const BaltrixRun help = RunBaltrix(tmp.path(), {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("usage: baltrix"), std::string::npos);
  const BaltrixRun version = RunBaltrix(tmp.path(), {"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // The literals around BALTRIX_VERSION are joined at compile time, so the macro has to be a
  // string literal. The comparison is exact, newline included.
  EXPECT_EQ(version.out, "baltrix " BALTRIX_VERSION "\n");
}

TEST_F(App, StartsWithTheGivenSceneOrTheAssetsGameSceneWithItsTemplates) {
  fs::create_directories(assets / "scene");
  fs::create_directories(assets / "templates");
  // The scene below refers to this template as "@Cap", and the reply to the second get shows that
  // the reference was resolved.
  std::ofstream(assets / "templates" / "Cap.json") << R"({"name": "Cap"})";
  std::ofstream(assets / "scene" / "game.json") << R"({"version": 1, "objects": [{"name": "Input",
      "components": [{"type": "Joystick", "deadZone": 0.25, "background": "@Cap"}]}]})";
  std::ofstream(tmp.path() / "other.json") << R"({"version": 1, "objects": [{"name": "Wall",
      "components": [{"type": "BoxCollider", "size": [1, 2, 3]}]}]})";
  // Both runs get the same script. Each scene has a component the other lacks, so the get that
  // fails tells which scene was loaded as much as the ones that succeed.
  const std::string script = "get Joystick.deadZone\nget Joystick.background\nget BoxCollider.size\n";

  const BaltrixRun game = RunBaltrix(tmp.path(), Args({"--script", "-"}), script);
  auto replies = Replies(game.out);
  ASSERT_EQ(replies.size(), 3u) << game.err;
  EXPECT_EQ(replies[0], json::parse(R"({"ok":true,"value":0.25})"));
  EXPECT_EQ(replies[1], json::parse(R"({"ok":true,"value":"Cap"})"));
  EXPECT_EQ(replies[2]["ok"], false);

  // The default scene is still in the assets folder, so this run shows that --scene replaces it
  // and does not add to it.
  const BaltrixRun other = RunBaltrix(
      tmp.path(), Args({"--scene", (tmp.path() / "other.json").string(), "--script", "-"}), script);
  replies = Replies(other.out);
  ASSERT_EQ(replies.size(), 3u) << other.err;
  EXPECT_EQ(replies[0]["ok"], false);
  EXPECT_EQ(replies[2], json::parse(R"({"ok":true,"value":[1,2,3]})"));
}

TEST_F(App, ASceneThatCannotBeLoadedStopsTheStartNamingTheFile) {
  std::ofstream(tmp.path() / "broken.json") << R"({"version": 1, "objects": [{"name": "A",
      "components": [{"type": "NoSuchThing"}]}]})";
  struct Case {
    std::string scene;
    const char* message;
  };
  // For a scene that parses but has a bad part, the message also gives its place as a path into
  // the JSON: first object, first component.
  const Case cases[] = {
      {(tmp.path() / "missing.json").string(), "missing.json"},
      {(tmp.path() / "broken.json").string(), "broken.json: /objects/0/components/0"},
  };
  for (const Case& c : cases) {
    const BaltrixRun run = RunBaltrix(tmp.path(), Args({"--scene", c.scene, "--script", "-"}), "frames 1\n");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // No reply at all: the start fails before the script's first command is run.
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(App, TheGameDataIsReadFromTheAssetsFolderOfTheCommandLine) {
  fs::create_directories(assets / "scene");
  // A lone brace is broken JSON. The scene names the file without a folder, so the full path in
  // the error shows that it was looked up in the given assets folder.
  std::ofstream(assets / "patterns.json") << "{";
  std::ofstream(assets / "scene" / "game.json") << R"({"version": 1, "objects": [{"name": "Tables",
      "components": [{"type": "TableManager", "AttackPatternDataFile": "patterns.json"}]}]})";
  const BaltrixRun run = RunBaltrix(tmp.path(), Args({"--script", "-"}), "frames 1\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find((assets / "patterns.json").string() + ": not valid JSON"), std::string::npos) << run.err;
}

TEST_F(App, LayoutsFromTheCommandLineMustFitTheStageTable) {
  // A stage table of one stage; the scene's TableManager names no layout file of its own.
  fs::create_directories(assets / "scene");
  fs::create_directories(assets / "tables");
  // The rows are the column types, the column names and then the data. All three need the same
  // number of tab-separated cells.
  std::ofstream(assets / "tables" / "Table_Config.tsv")
      << "int\tint\tint\tint\tint\tfloat\tfloat\tfloat\tfloat\tint\tint\tint\tfloat\n"
         "INDEX\tBALL_DEFAULT_INDEX\tDEFAULT_USE_GOLD\tACTION_POINT_MAX\tACTION_POINT_CHARGE_TIME\tBALL_SPEED\t"
         "BALL_ADD_SPEED\tAGAIN_FIRST_PRICE\tAGAIN_PRICE_INCREASE_RATE\tREWARD_AD_GOLD\tREWARD_AD_COUNT\t"
         "GOLD_ITEM_VALUE\tTRACK_MOVE_SPEED\n"
         "1\t1\t100\t5\t600\t18\t30\t100\t0.5\t100\t3\t10\t3\n";
  std::ofstream(assets / "tables" / "Table_Stage.tsv")
      << "int\tint\tstring\tint\tint\tint\tint\tint\tint\n"
         "INDEX\tDATA_INDEX\tNAME\tTHEMA\tCHARTER\tSTAGE\tACTION_POINT\tREWARD\tREVIVAL_COUNT\n"
         "1\t0\tStage 1-1\t0\t1\t1\t1\t200\t2\n";
  std::ofstream(assets / "scene" / "game.json") << R"({"version": 1, "objects": [{"name": "Tables",
      "components": [{"type": "Baltrix.TableManager",
                      "ConfigAsset": {"key": "Table_Config", "sourceType": "TEXT_ASSET"},
                      "StageAsset": {"key": "Table_Stage", "sourceType": "TEXT_ASSET"}}]}]})";
  std::ofstream(tmp.path() / "empty.json") << R"({"version": 1, "objects": []})";
  // Writes a file with `count` equal layouts and returns its path. The count is part of the file
  // name, so files for different counts do not overwrite each other.
  const auto layouts = [&](int count) {
    json list = json::array();
    for (int i = 0; i < count; ++i)
      list.push_back(json::parse(R"({"MapThema": "BLUE", "MinMapSize_XZ": [0, 0], "MaxMapSize_XZ": [0, 0],
          "ObjectDeployList": [{"Name": "Floor_Tile", "Position": [0, 0, 0], "EulerAngles": [0, 0, 0],
                                "Scale": [1, 1, 1]}],
          "ObstacleDeployList": [], "TrackObstacle_DeployList": [], "TrackWall_DeployList": []})"));
    const fs::path file = tmp.path() / ("layouts" + std::to_string(count) + ".json");
    // In nlohmann's initialiser lists, a list made up of pairs that start with a string becomes an
    // object, so this is {"version": 1, "StageDeployList": [...]}.
    std::ofstream(file) << json{{"version", 1}, {"StageDeployList", list}}.dump();
    return file.string();
  };
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string message;  // in the error output; empty for a start that works
  };
  // The stage table has one row, so one layout fits while two or none stop the start. The last
  // case has a fitting file, but its scene has no component to receive it.
  const Case cases[] = {
      {{"--layouts", layouts(1)}, 0, ""},
      {{"--layouts", layouts(2)}, 3, "holds 2 stage layouts, but the stage table has 1 stages"},
      {{"--layouts", layouts(0)}, 3, "holds no stage layout"},
      {{"--layouts", (tmp.path() / "none.json").string()}, 3, "none.json: no such file"},
      {{"--layouts", layouts(1), "--scene", (tmp.path() / "empty.json").string()}, 3, "has no TableManager"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> more = c.args;
    more.insert(more.end(), {"--script", "-"});
    const BaltrixRun run = RunBaltrix(tmp.path(), Args(more), "get TableManager.MapDataFile\n");
    // args[1] is the path that follows --layouts, so every case has to begin with that pair.
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args[1] << "\n" << run.err;
    if (c.message.empty())
      EXPECT_EQ(Replies(run.out).at(0)["value"], fs::absolute(c.args[1]).string()) << run.out;
    else
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}
