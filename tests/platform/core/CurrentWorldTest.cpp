#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using namespace Engine;

// Three worlds made in turn, one of them (or none) then made current again, then destroyed in
// every order: after each step the current world is the live one made current last, never a
// destroyed one.
TEST(CurrentWorld, EveryOrderOfDestructionLeavesALiveWorldCurrent) {
  for (int raised = -1; raised < 3; ++raised) {
    std::array<int, 3> order{0, 1, 2};
    do {
      std::array<std::unique_ptr<World>, 3> worlds;
      std::vector<int> recent;  // indices, last made current at the back
      for (int i = 0; i < 3; ++i) {
        worlds[i] = std::make_unique<World>();
        recent.push_back(i);
      }
      if (raised >= 0) {
        worlds[raised]->MakeCurrent();
        std::erase(recent, raised);
        recent.push_back(raised);
      }
      for (int gone : order) {
        worlds[gone].reset();
        std::erase(recent, gone);
        World* expected = recent.empty() ? nullptr : worlds[recent.back()].get();
        EXPECT_EQ(World::Current(), expected) << "raised " << raised << ", destroyed " << gone;
      }
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

// A world going while another is being stepped leaves the stepped one current.
TEST(CurrentWorld, StepMakesCurrentAndDestructionDoesNotStealIt) {
  World a;
  auto b = std::make_unique<World>();
  a.Step(0.01f);
  EXPECT_EQ(World::Current(), &a);
  b.reset();
  EXPECT_EQ(World::Current(), &a);
}

namespace {

// A service made by a call inside a phase (a button that starts a stage) adds its handlers while
// that phase's handlers run: the running one must survive, and the new ones start next frame.
TEST(WorldPhases, AHandlerAddedWhileItsPhaseRunsWaitsForTheNextFrame) {
  Engine::World world;
  int added = 0, calls = 0;
  std::string seen;
  world.AddPhaseHandler(Engine::Phase::Input, [&] {
    seen += "a";
    if (added++ == 0)
      for (int i = 0; i < 64; ++i) world.AddPhaseHandler(Engine::Phase::Input, [&] { ++calls; });
    seen += "b";  // still the same handler, its captures intact
  });
  world.Step(1.0f / 60);
  EXPECT_EQ(calls, 0);
  world.Step(1.0f / 60);
  EXPECT_EQ(calls, 64);
  EXPECT_EQ(seen, "abab");
}

}  // namespace
