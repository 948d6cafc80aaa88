/*
 * Checks that component fields can be read and written, and methods called, through dotted paths
 * such as Turret.Patterns.0.Shots, with values passed as text. Each fixture test starts from a
 * fresh world loaded from one small scene and runs a table of cases through the inspector. Rows of
 * a table share that world, so the effect of a Set or Call carries into later rows and their order
 * matters. Faults are compared by their full message, and refused sets must leave the fields as
 * they were.
 */
#include "TestComponents.h"

#include "platform/scene/Inspector.h"
#include "platform/scene/SceneLoader.h"

#include <gtest/gtest.h>

using namespace Engine;
using Probes::Turret;

namespace {

class InspectorTest : public ::testing::Test {
 protected:
  // Gun is the first root and carries the only Turret; Hidden is the second, inactive, and holds
  // the only Probe. The tests lean on both: looking up Probe by class must fail, while a reference
  // naming Hidden must still reach it.
  void SetUp() override {
    LoadSceneText(world, R"({"objects": [
      {"name": "Gun", "components": [{"type": "Turret", "BulletSpeed": 2.5, "Label": "포탑", "Offset": [1, 2, 3],
         "Colour": "GREEN", "Barrel": "Barrel", "Parts": ["Barrel", null],
         "Patterns": [{"Delay": 0.1, "Shots": 3}], "Scores": [7, 8]}],
       "children": [{"name": "Barrel"}, {"name": "Stock", "active": false}]},
      {"name": "Hidden", "active": false, "components": [{"type": "Probe"}]}
    ]})", "inspector.json");
    turret = world.FindObjectOfType<Turret>();
  }
  World world;
  // Built from world, which must therefore stay declared above it.
  Inspector inspector{world};
  Turret* turret = nullptr;
};

struct Case {
  const char* path;
  // Null in a Call row becomes an absent argument, not empty text.
  const char* value;
  const char* expected;
};

// Requires an InspectorError with exactly this message. Returning normally is recorded as a
// failure, and other exception types are not caught here, so the test framework reports them.
void ExpectError(const std::function<void()>& act, const std::string& message) {
  try {
    act();
    ADD_FAILURE() << "no error, expected: " << message;
  } catch (const InspectorError& e) {
    EXPECT_EQ(e.what(), message);
  }
}

}  // namespace

TEST_F(InspectorTest, GetPrintsFieldsAsJson) {
  // Shots, Armed and Partner are not in the scene text, so their rows show the defaults of Turret:
  // 2, false and an empty reference. Cache, a map, and Empty, a null shared pointer, both print
  // null.
  const Case cases[] = {
      {"Turret.BulletSpeed", nullptr, "2.5"},
      {"Turret.Shots", nullptr, "2"},
      {"Turret.Armed", nullptr, "false"},
      {"Turret.Label", nullptr, "\"포탑\""},
      {"Turret.Offset", nullptr, "[1.0,2.0,3.0]"},
      {"Turret.Colour", nullptr, "\"GREEN\""},
      {"Turret.Barrel", nullptr, "\"Barrel\""},
      {"Turret.Partner", nullptr, "null"},
      {"Turret.Parts", nullptr, "[\"Barrel\",null]"},
      {"Turret.Patterns", nullptr, "[{\"Delay\":0.1,\"Shots\":3}]"},
      {"Turret.Patterns.0.Delay", nullptr, "0.1"},
      {"Turret.Cache", nullptr, "null"},
      {"Turret.Scores", nullptr, "[7,8]"},
      {"Turret.Scores.1", nullptr, "8"},
      {"Turret.Empty", nullptr, "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(inspector.Get(c.path), c.expected) << c.path;
}

TEST_F(InspectorTest, SetParsesTheSameFormsAndGetReadsThemBack) {
  // Rows build on each other: Parts becomes ["Gun",null], then setting item 1 to Barrel gives
  // ["Gun","Barrel"]. Rate is tried at both ends of its range, 10 and 0.
  const Case cases[] = {
      {"Turret.BulletSpeed", "4", "4.0"},
      {"Turret.Shots", "-7", "-7"},
      {"Turret.Armed", "true", "true"},
      {"Turret.Label", "\"42\"", "\"42\""},
      {"Turret.Label", "안녕 하세요", "\"안녕 하세요\""},  // not JSON: taken as text
      {"Turret.Offset", "[0.5, 0, -1]", "[0.5,0.0,-1.0]"},
      {"Turret.Colour", "BLUE", "\"BLUE\""},
      {"Turret.Barrel", "Stock", "\"Stock\""},  // inactive objects are found by name too
      {"Turret.Barrel", "/Gun/Barrel", "\"Barrel\""},
      {"Turret.Barrel", "null", "null"},
      {"Turret.Partner", "Hidden", "\"Hidden\""},
      {"Turret.Parts", "[\"Gun\", null]", "[\"Gun\",null]"},
      {"Turret.Parts.1", "Barrel", "[\"Gun\",\"Barrel\"]"},
      {"Turret.Patterns.0.Shots", "5", "[{\"Delay\":0.1,\"Shots\":5}]"},
      {"Turret.Scores.0", "9", "[9,8]"},
      {"Turret.Scores", "[1, 2, 3]", "[1,2,3]"},
      {"Turret.Empty", "null", "null"},
      {"Turret.Rate", "10", "10.0"},
      {"Turret.Rate", "0", "0.0"},
  };
  for (const Case& c : cases) {
    inspector.Set(c.path, c.value);
    const std::string path(c.path);
    // The search starts at index 7, just past "Turret.", to find the dot after the field name. For
    // Turret.Parts.1 that dot is at 12, which leaves Turret.Parts; without a second dot find
    // returns npos and the whole path is kept.
    const std::string whole = path.substr(0, path.find('.', 7));  // the field, without item or part
    EXPECT_EQ(inspector.Get(whole), c.expected) << c.path << " = " << c.value;
  }
  // The row named an object, but the field holds a Probe, so the reference must be that object's
  // component. Root 1 is Hidden.
  EXPECT_EQ(turret->Partner.get(), world.RootObjects()[1]->GetComponent<Probes::Probe>());
  EXPECT_EQ(inspector.Reference("Turret.Parts.0"), world.Find("Gun"));
}

TEST_F(InspectorTest, CallRunsListedMethodsWithTextArguments) {
  // Shots starts at 2, so AddShots 3 returns 5. Shift changes Offset, so its two rows add up:
  // [1,2,3] becomes [2,3,4], then [3,3,4]. A method without a result reads null.
  const Case cases[] = {
      {"Turret.Fire", nullptr, "null"},
      {"Turret.AddShots", "3", "5"},
      {"Turret.SetArmed", "true", "null"},
      {"Turret.Scaled", "2", "5.0"},
      {"Turret.Greet", "\"Kim\"", "\"포탑 Kim\""},
      {"Turret.Shift", "[1, 1, 1]", "[2.0,3.0,4.0]"},
      {"Turret.Shift", "1 0 0", "[3.0,3.0,4.0]"},
      {"Turret.NextColour", "BLUE", "\"GREEN\""},
      {"Turret.GetLabel", nullptr, "\"포탑\""},
  };
  for (const Case& c : cases) {
    const auto arg = c.value ? std::optional<std::string_view>(c.value) : std::nullopt;
    EXPECT_EQ(inspector.Call(c.path, arg), c.expected) << c.path;
  }
  EXPECT_EQ(turret->fired, 1);
  EXPECT_TRUE(turret->Armed);
}

TEST_F(InspectorTest, FaultsSayWhatIsWrong) {
  // Probe.Note fails because the only Probe sits on an inactive object, and Empty has no part
  // Delay because it is null. 1e39 is a valid JSON number but lies beyond the float maximum of
  // about 3.4e38.
  const struct {
    const char* command;  // get, set or call
    const char* path;
    const char* value;
    const char* message;
  } cases[] = {
      {"get", "Turret", nullptr, "expected Class.Field, got 'Turret'"},
      {"get", "Nope.Field", nullptr, "unknown class 'Nope'"},
      {"get", "Probe.Note", nullptr, "no active Probe in the scene"},
      {"get", "Turret.Nope", nullptr, "unknown field 'Nope' of Turret"},
      {"get", "Turret.Patterns.4", nullptr, "Turret.Patterns has no part '4'"},
      {"set", "Turret.BulletSpeed", "\"fast\"", "Turret.BulletSpeed: expected a number"},
      {"set", "Turret.Colour", "RED", "Turret.Colour: expected one of BLUE, GREEN"},
      {"set", "Turret.Barrel", "Nobody", "Turret.Barrel: no object named 'Nobody'"},
      {"set", "Turret.Partner", "Gun", "Turret.Partner: 'Gun' has no Probe"},
      {"set", "Turret.Parts.3", "Gun", "Turret.Parts has no part '3'"},
      {"set", "Turret.Shots.x", "1", "Turret.Shots has no part 'x'"},
      {"set", "Turret.Patterns.0.Shots", "1.5", "Turret.Patterns.0.Shots: expected an integer"},
      {"set", "Turret.Empty.Delay", "1", "Turret.Empty has no part 'Delay'"},
      {"set", "Turret.Scores.5", "1", "Turret.Scores has no part '5'"},
      {"set", "Turret.Parts", "[\"Gun\", 1]", "Turret.Parts.1: expected a reference (a path or \"@Template\") or null"},
      {"set", "Turret.Cache", "{}", "Turret.Cache: cannot be given as text (a dictionary, set or callback)"},
      {"call", "Turret.Nope", nullptr,
       "no method 'Nope' in Turret (it has: Fire, AddShots, SetArmed, Scaled, Greet, Shift, NextColour, GetLabel)"},
      {"call", "Turret.Patterns.Fire", nullptr, "expected Class.Method, got 'Turret.Patterns.Fire'"},
      {"call", "Turret.AddShots", nullptr, "Turret.AddShots expects an argument (int)"},
      {"call", "Turret.AddShots", "two", "Turret.AddShots expected an integer, got 'two'"},
      {"call", "Turret.Fire", "now", "Turret.Fire takes no argument, got 'now'"},
      {"call", "Turret.SetArmed", "yes", "Turret.SetArmed expected true or false, got 'yes'"},
      {"call", "Turret.Shift", "[1,2]", "Turret.Shift expected [x,y,z] of finite numbers, got '[1,2]'"},
      // Numbers past what a float holds, infinities and times running backwards are refused.
      {"set", "Turret.Offset", "[1e39, 0, 0]", "Turret.Offset: item 0 (1e+39) is out of range for a float"},
      {"set", "Turret.BulletSpeed", "-1e39", "Turret.BulletSpeed: out of range for a float"},
      {"set", "Turret.Rate", "-1", "Turret.Rate: must be from 0 to 10, not -1"},
      {"set", "Turret.Rate", "10.5", "Turret.Rate: must be from 0 to 10, not 10.5"},
      {"call", "Turret.Shift", "inf 0 0", "Turret.Shift expected [x,y,z] of finite numbers, got 'inf 0 0'"},
      {"call", "Turret.Shift", "[0, 1e39, 0]", "Turret.Shift expected [x,y,z] of finite numbers, got '[0, 1e39, 0]'"},
      {"call", "Turret.Scaled", "nan", "Turret.Scaled expected a number, got 'nan'"},
      {"call", "Turret.NextColour", "RED", "Turret.NextColour expected one of BLUE, GREEN, got 'RED'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.path);
    const std::string command = c.command;
    ExpectError(
        [&] {
          if (command == "get") inspector.Get(c.path);
          if (command == "set") inspector.Set(c.path, c.value);
          if (command == "call")
            inspector.Call(c.path, c.value ? std::optional<std::string_view>(c.value) : std::nullopt);
        },
        c.message);
  }
  // Nothing was changed by the refused sets.
  EXPECT_EQ(turret->BulletSpeed, 2.5f);
  EXPECT_EQ(turret->Rate, 1.0f);
  EXPECT_EQ(inspector.Get("Turret.Offset"), "[1.0,2.0,3.0]");
  EXPECT_EQ(turret->Patterns.at(0).Shots, 3);
  // The refused list began with a valid "Gun" before the bad 1, so this shows that a list is not
  // applied in part.
  EXPECT_EQ(inspector.Get("Turret.Parts"), "[\"Barrel\",null]");
  ExpectError([&] { inspector.Reference("Turret.Shots"); }, "Turret.Shots is not a reference field");
}

TEST(InspectorNamespaceTest, QualifiedClassNamesReachTheirComponent) {
  World world;
  GameObject& go = world.CreateGameObject("Twins");
  // Only the left Twin exists in this world. Its lookup gets as far as the missing field, while
  // right.Twin already fails at the component, so the two classes are not mixed up.
  go.AddComponent<Probes::left::Twin>();
  Inspector inspector(world);
  ExpectError([&] { inspector.Get("left.Twin.Field"); }, "unknown field 'Field' of Twin");
  ExpectError([&] { inspector.Get("right.Twin.Field"); }, "no active right.Twin in the scene");
}
