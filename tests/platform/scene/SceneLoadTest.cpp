#include "TestComponents.h"

#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateLibrary.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(world.Find("Canvas")->GetComponent<Probe>()->Other.get(), startBtn->GetComponent<Probe>());
  EXPECT_EQ(startBtn->GetComponent<Probe>()->Other.get(), world.Find("Canvas")->GetComponent<Probe>());

  // Start steps come with the first frame, in the same order.
  world.Step(1.0f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"Manager.Awake", "Canvas.Awake", "StartBtn.Awake", "Off.Awake",
                                           "Canvas.Start", "StartBtn.Start"}));
}
