/*
 * Feeds faulty templates and scenes to the loaders and checks the text of the error and that
 * nothing of the failed load remains. A message consists of the file name, the path to the fault
 * within the JSON and the reason. The tables pair a text with its message, and each case has its
 * own World, so leftovers of one cannot affect the next. The texts use test components such as
 * Turret and Probe, whose field names and limits turn up in the messages.
 */
#include "TestComponents.h"

#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateLibrary.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct BadFile {
  const char* text;
  const char* message;  // the whole message, or its start when it ends in "..."
};

// With "..." at the end, only the part before it has to match, which leaves the JSON parser's own
// wording open. A message shorter than that part is not padded by substr and so fails the
// comparison.
void ExpectMessage(const std::string& what, const std::string& expected) {
  if (expected.ends_with("..."))
    EXPECT_EQ(what.substr(0, expected.size() - 3), expected.substr(0, expected.size() - 3));
  else
    EXPECT_EQ(what, expected);
}

}  // namespace

TEST(ErrorMessageTest, BadTemplatesNameFileAndPathAndLeaveNothing) {
  // Paths count list items from 0: /children/0/components/1 is the second component of the first
  // child. They lead to the value at fault, so [1, "2"] is reported at Scores/1. The first text
  // has 13 characters, so its error lies at column 14, where the text ends. The number cases go
  // just past what the types hold: 3000000000 is above 2147483647, and 1e39 is above the largest
  // float, about 3.4e38.
  const BadFile cases[] = {
      {R"({"name": "T",)", "T.json: parse error at line 1, column 14..."},
      {R"([1, 2])", "T.json: /: expected an object"},
      {R"({"tag": "x"})", "T.json: /: missing \"name\""},
      {R"({"name": 5})", "T.json: /name: expected a string"},
      {R"({"name": "T", "colour": 1})", "T.json: /colour: unknown field 'colour' of object"},
      {R"({"name": "T", "layer": 40})", "T.json: /layer: expected a layer from 0 to 31"},
      {R"({"name": "T", "transform": {"position": [1, 2]}})", "T.json: /transform/position: expected [x,y,z]"},
      {R"({"name": "T", "children": [{"name": "C", "components": [{"type": "Probe"}, {"type": "Turret", "BulletSpeed": "fast"}]}]})",
       "T.json: /children/0/components/1/BulletSpeed: expected a number"},
      {R"({"name": "T", "components": [{"type": "Nope"}]})", "T.json: /components/0/type: unknown component type 'Nope'"},
      {R"({"name": "T", "components": [{"type": "Twin"}]})",
       "T.json: /components/0/type: component type 'Twin' is ambiguous: give its namespace too"},
      {R"({"name": "T", "components": [{"type": "Transform"}]})",
       "T.json: /components/0/type: every object has a Transform: give it as \"transform\""},
      {R"({"name": "T", "components": [{"Shots": 1}]})", "T.json: /components/0: missing \"type\""},
      {R"({"name": "T", "components": [{"type": "Turret", "Speed": 1}]})",
       "T.json: /components/0/Speed: unknown field 'Speed' of Turret"},
      {R"({"name": "T", "components": [{"type": "Turret", "Shots": 1.5}]})", "T.json: /components/0/Shots: expected an integer"},
      {R"({"name": "T", "components": [{"type": "Turret", "Shots": 3000000000}]})",
       "T.json: /components/0/Shots: out of range for a 32-bit integer"},
      {R"({"name": "T", "components": [{"type": "Turret", "Armed": 1}]})", "T.json: /components/0/Armed: expected true or false"},
      {R"({"name": "T", "components": [{"type": "Turret", "Colour": "RED"}]})",
       "T.json: /components/0/Colour: expected one of BLUE, GREEN"},
      {R"({"name": "T", "components": [{"type": "Turret", "Barrel": "Nope"}]})",
       "T.json: /components/0/Barrel: no object 'Nope' under 'T' (in 'Nope')"},
      {R"({"name": "T", "components": [{"type": "Turret", "Barrel": ".."}]})",
       "T.json: /components/0/Barrel: '..' goes above the top object"},
      {R"({"name": "T", "components": [{"type": "Turret", "Template_Bullet": "@Nope"}]})",
       "T.json: /components/0/Template_Bullet: unknown template 'Nope'"},
      {R"({"name": "T", "components": [{"type": "Turret", "Partner": "."}]})", "T.json: /components/0/Partner: '.' has no Probe"},
      {R"({"name": "T", "components": [{"type": "Turret", "Parts": [".", 1]}]})",
       "T.json: /components/0/Parts/1: expected a reference (a path or \"@Template\") or null"},
      {R"({"name": "T", "components": [{"type": "Turret", "Patterns": [{"Delay": 1, "Wait": 2}]}]})",
       "T.json: /components/0/Patterns/0/Wait: unknown field 'Wait' of Pattern"},
      {R"({"name": "T", "components": [{"type": "Turret", "Empty": {"Delay": 1}}]})",
       "T.json: /components/0/Empty: is empty: there is nothing to set"},
      {R"({"name": "T", "components": [{"type": "Turret", "Scores": [1, "2"]}]})",
       "T.json: /components/0/Scores/1: expected an integer"},
      {R"({"name": "T", "components": [{"type": "Turret", "Cache": {}}]})",
       "T.json: /components/0/Cache: cannot be given as text (a dictionary, set or callback)"},
      {R"({"name": "T", "components": [{"type": "Turret", "Rate": -0.5}]})",
       "T.json: /components/0/Rate: must be from 0 to 10, not -0.5"},
      {R"({"name": "T", "components": [{"type": "Turret", "Offset": [0, 1e39, 0]}]})",
       "T.json: /components/0/Offset: item 1 (1e+39) is out of range for a float"},
  };
  for (const BadFile& c : cases) {
    // Adds the text of the case to a failure, as the checks alone would not tell which one it was.
    SCOPED_TRACE(c.text);
    World world;
    auto& library = world.Service<TemplateLibrary>();
    try {
      library.LoadText("T", c.text, "T.json");
      // ADD_FAILURE lets the loop go on with the remaining cases, where FAIL would end the test.
      ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
      ExpectMessage(e.what(), c.message);
    }
    // A failed load must not leave an entry under the name, or a later lookup would find a
    // half-built template.
    EXPECT_EQ(library.Find("T"), nullptr);
  }
}

TEST(ErrorMessageTest, RunawayNestingIsAnErrorNotACrash) {
  std::string text, path;
  // Each opened level is closed again below, so the text is valid JSON and only its depth can be
  // refused.
  for (int i = 0; i < 5000; ++i) text += R"({"name": "N", "children": [)";
  text += "{\"name\": \"Leaf\"}";
  for (int i = 0; i < 5000; ++i) text += "]}";
  // The top object counts as depth 0, so 100 steps down are allowed and the 101st is refused. The
  // path therefore names the first object that is too deep, far above the leaf at 5000.
  for (int i = 0; i < 101; ++i) path += "/children/0";
  World world;
  auto& library = world.Service<TemplateLibrary>();
  try {
    library.LoadText("Deep", text, "Deep.json");
    FAIL() << "loaded";
  } catch (const SceneError& e) {
    // Path and message are compared apart from the full text, as the path alone is 101 * 11 = 1111
    // characters long.
    EXPECT_EQ(e.path(), path);
    EXPECT_EQ(e.message(), "objects nested more than 100 deep");
  }
  EXPECT_EQ(library.Find("Deep"), nullptr);
}

TEST(ErrorMessageTest, BadScenesNameFileAndPathAndLeaveNothing) {
  // A reference that starts with "/" is looked up from the root objects. In the last case C does
  // exist, but as a root and not under A, so "/A/C" has to fail.
  const BadFile cases[] = {
      {R"([])", "game.json: /: expected an object with \"objects\""},
      {R"({"version": 1})", "game.json: /: missing \"objects\""},
      {R"({"objects": {}})", "game.json: /objects: expected a list"},
      {R"({"version": 2, "objects": []})", "game.json: /version: expected a version from 1 to 1"},
      {R"({"objects": [], "extra": 1})", "game.json: /extra: unknown key 'extra'"},
      // The fault lies in the second root: the first, already built, goes too.
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]},
                       {"name": "B", "components": [{"type": "Turret", "Barrel": "/Nope"}]}]})",
       "game.json: /objects/1/components/0/Barrel: no root object 'Nope' (in '/Nope')"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B"}]},
                       {"name": "C", "components": [{"type": "Turret", "Barrel": "/A/C"}]}]})",
       "game.json: /objects/1/components/0/Barrel: no object 'C' under 'A' (in '/A/C')"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.text);
    World world;
    try {
      LoadSceneText(world, c.text, "game.json");
      ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
      ExpectMessage(e.what(), c.message);
    }
    // No object may remain, not even a root that was finished before the fault. The log must be
    // empty too, although root A with its Probe was already built when B failed.
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_TRUE(world.Service<Probes::StepLog>().lines.empty());
  }
}

TEST(ErrorMessageTest, MissingSceneFileIsAnError) {
  World world;
  try {
    // Nothing was read, so the message has no JSON path between the file name and the reason.
    LoadScene(world, "/nonexistent/game.json");
    FAIL() << "loaded";
  } catch (const SceneError& e) {
    EXPECT_STREQ(e.what(), "/nonexistent/game.json: cannot be read");
  }
}
