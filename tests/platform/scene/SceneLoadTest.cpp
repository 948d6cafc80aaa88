/*
 * Checks how a scene, from text or from a folder of files, becomes objects in a world. Loading
 * must set the fields and resolve references before the first creation step runs, wake the roots
 * in file order, and leave start steps to the first frame. The tests read that order from the
 * StepLog the probe components write to, and compare references by address. A load that fails must
 * leave the world empty.
 */
#include "TestComponents.h"

#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateLibrary.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;
using Probes::Probe;
using Probes::StepLog;
using Probes::Turret;

TEST(SceneLoadTest, BuildsEverythingThenWakesRootsInFileOrder) {
  World world;
  world.Service<TemplateLibrary>().LoadText("Bullet", R"({"name": "Bullet"})", "Bullet.json");
  LoadSceneText(world, R"({"version": 1, "objects": [
    {"name": "Manager", "components": [{"type": "Turret", "BulletSpeed": 3,
       "Barrel": "/Canvas/Title/StartBtn", "Partner": "/Hidden", "Template_Bullet": "@Bullet"}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Probe"}]},
    {"name": "Canvas", "components": [{"type": "Probe", "Other": "Title/StartBtn"}], "children": [
      {"name": "Title", "children": [
        {"name": "StartBtn", "components": [{"type": "Probe", "Other": "../.."}]}]}]},
    {"name": "Off", "components": [{"type": "Probe", "enabled": false}]}
  ]})", "game.json");

  // Creation steps as each root appears; the hidden root waits.
  const auto& log = world.Service<StepLog>().lines;
  // A disabled component is created like the others but never started.
  EXPECT_EQ(log, (std::vector<std::string>{"Manager.Awake", "Canvas.Awake", "StartBtn.Awake", "Off.Awake"}));
  std::vector<std::string> roots;
  for (GameObject* go : world.RootObjects()) roots.push_back(go->name);
  EXPECT_EQ(roots, (std::vector<std::string>{"Manager", "Hidden", "Canvas", "Off"}));

  auto* manager = world.Find("Manager")->GetComponent<Turret>();
  GameObject* startBtn = world.Find("StartBtn");
  ASSERT_NE(startBtn, nullptr);
  // A later root was already there, fields set, when the first one woke.
  EXPECT_EQ(manager->awakeSpeed, 3);
  EXPECT_EQ(manager->awakeBarrel, startBtn);
  EXPECT_EQ(manager->Partner.get(), world.RootObjects()[1]->GetComponent<Probe>());
  EXPECT_EQ(manager->Template_Bullet.get(), world.Service<TemplateLibrary>().Find("Bullet"));
  // A path without a leading slash starts from the object holding the component, so Title/StartBtn
  // is followed down from Canvas, and ../.. climbs from StartBtn through Title back to Canvas.
  EXPECT_EQ(world.Find("Canvas")->GetComponent<Probe>()->Other.get(), startBtn->GetComponent<Probe>());
  EXPECT_EQ(startBtn->GetComponent<Probe>()->Other.get(), world.Find("Canvas")->GetComponent<Probe>());

  // Start steps come with the first frame, in the same order.
  world.Step(1.0f / 60);
  // log is a reference to the service's list, so it has grown with the step. Manager is missing
  // among the starts because Turret writes no Start line, and Off because its component is
  // disabled.
  EXPECT_EQ(log, (std::vector<std::string>{"Manager.Awake", "Canvas.Awake", "StartBtn.Awake", "Off.Awake",
                                           "Canvas.Start", "StartBtn.Start"}));
}

namespace {
// A scene folder on disk, removed with the test.
struct SceneFolder {
  TempDir temp;
  // Initialized from temp, so temp must stay declared above it.
  std::filesystem::path dir = temp.path();
  SceneFolder() { std::filesystem::create_directories(dir / "screens"); }
  // The temporary stream closes at the end of the statement, so the text is written out before a
  // load reads the file.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
};
}  // namespace

TEST(SceneLoadTest, IncludedFilesBuildInPlaceAndShareRootedPaths) {
  SceneFolder folder;
  folder.Write("screens/shop.json", R"({"name": "Shop", "children": [
    {"name": "BuyBtn", "components": [{"type": "Turret", "Barrel": "/Manager", "Partner": "../Exit"}]},
    {"name": "Exit", "components": [{"type": "Probe"}]}]})");
  // The include stands where a child would, so Shop is built under Canvas. Rooted paths cross the
  // files both ways: Manager names Exit inside the shop, and BuyBtn names /Manager outside it.
  folder.Write("game.json", R"({"objects": [
    {"name": "Manager", "components": [{"type": "Probe", "Other": "/Canvas/Shop/Exit"}]},
    {"name": "Canvas", "children": [{"include": "screens/shop.json"}]}]})");
  World world;
  LoadScene(world, folder.dir / "game.json");

  GameObject* buy = world.Find("BuyBtn");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->transform().parent()->gameObject().name, "Shop");
  EXPECT_EQ(world.Find("Shop")->transform().parent()->gameObject().name, "Canvas");
  auto* turret = buy->GetComponent<Turret>();
  EXPECT_EQ(turret->awakeBarrel, world.Find("Manager"));
  EXPECT_EQ(turret->Partner.get(), world.Find("Exit")->GetComponent<Probe>());
  EXPECT_EQ(world.Find("Manager")->GetComponent<Probe>()->Other.get(), world.Find("Exit")->GetComponent<Probe>());
}

TEST(SceneLoadTest, BadIncludesNameTheFileAndLeaveNothing) {
  SceneFolder folder;
  folder.Write("loop.json", R"({"name": "Loop", "children": [{"include": "loop.json"}]})");
  folder.Write("broken.json", R"({"name": "Broken", "components": [{"type": "Nope"}]})");
  // The place reported is where the fault lies: loop.json and broken.json give paths within
  // themselves, while a missing file or an extra key is reported against game.json.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"include": "missing.json"})", "game.json: /objects/0/include: cannot read '"},
      {R"({"include": "loop.json"})", "loop.json: /children/0/include: 'loop.json' includes itself"},
      {R"({"include": "broken.json", "name": "X"})", "game.json: /objects/0: an include has no other keys"},
      {R"({"include": "broken.json"})", "broken.json: /components/0/type: unknown component type 'Nope'"},
  };
  for (const auto& [object, message] : cases) {
    SCOPED_TRACE(object);
    folder.Write("game.json", R"({"objects": [)" + object + "]}");
    World world;
    try {
      LoadScene(world, folder.dir / "game.json");
      ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
      // Searched for as a part, because the message for a missing file runs on past the expected
      // text.
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
    EXPECT_EQ(world.ObjectCount(), 0u);
  }
}
