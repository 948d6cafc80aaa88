/*
 * Tests the choice of spawn directions around a hero and the helpers that walk or change the
 * object tree. For the spawn tests an Arena holds a world with a hero, and Wall adds box colliders
 * on a given layer. The free directions are checked first as ranges of degrees, then through
 * random positions that must fall inside them.
 */
#include "foundation/utility/GameUtility.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Engine;

namespace {

constexpr int kWalls = 1 << 6;

struct Arena {
  Arena() { world.MakeCurrent(); }
  World world;
  // Must stay declared after world: members are initialised in declaration order, and the hero is
  // created from the world.
  Transform& hero = world.CreateGameObject("Hero").transform();

  BoxCollider& Wall(Vector3 at, Vector3 size, int layer = 6) {
    GameObject& go = world.CreateGameObject("Wall");
    go.layer = layer;
    go.transform().SetPosition(at);
    auto& box = go.AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }
};

}  // namespace

TEST(SpawnDirections, FreeRangesAroundAWallAhead) {
  Arena a;
  a.Wall({0, 1, 5}, {2, 4, 1});  // straight ahead: blocks about ±11° around offset 360
  const auto ranges = GameUtility::GetPossibleMobSpawnDegree(&a.hero, 10, kWalls);
  ASSERT_EQ(ranges.size(), 1u);
  // The directions run from 1 to 360, so a wall around 360 cuts off both ends and leaves one
  // range.
  EXPECT_NEAR(ranges[0].first, 12, 1);
  EXPECT_NEAR(ranges[0].second, 349, 1);
  EXPECT_TRUE(GameUtility::GetPossibleMobSpawnDegree(nullptr, 10, kWalls).empty());

  // A wall on another layer is not seen, and nothing blocks: one range to 360.
  const auto open = GameUtility::GetPossibleMobSpawnDegree(&a.hero, 10, 1 << 2);
  EXPECT_EQ(open, (std::vector<std::pair<int, int>>{{1, 360}}));
}

TEST(SpawnDirections, RandomPositionLiesOnTheCircleInAFreeDirection) {
  Arena a;
  a.hero.SetPosition({3, 0.65f, -2});
  a.Wall({3, 1, 0}, {2, 4, 1});  // its face 1.5 ahead: about ±34° blocked
  std::mt19937 rng{11};
  for (int i = 0; i < 20; ++i) {
    const Vector3 p = GameUtility::GetRandomSpawnPosition(&a.hero, 400, kWalls, rng);  // 4 units
    const Vector3 d = p - a.hero.position();
    EXPECT_NEAR(glm::length(d), 4, 1e-4);
    EXPECT_FLOAT_EQ(p.y, 0.65f);
    // d.z / 4 is the cosine of the angle to straight ahead, so this demands more than 30 degrees,
    // a little inside the blocked 34.
    EXPECT_LT(d.z / 4, std::cos(30 * Deg2Rad)) << "never towards the wall";
  }
}

TEST(SpawnDirections, EveryDirectionBlockedAnswersZero) {
  Arena a;
  a.hero.SetPosition({5, 0, 5});
  // A closed pen of four walls, 1.5 from the hero on every side.
  a.Wall({5, 1, 7}, {6, 4, 1});
  a.Wall({5, 1, 3}, {6, 4, 1});
  // The side walls span z from 2 to 8 and overlap the other two at the corners, leaving no gap.
  a.Wall({7, 1, 5}, {1, 4, 6});
  a.Wall({3, 1, 5}, {1, 4, 6});
  std::mt19937 rng{1};
  // The fallback is the world origin, not the hero's own place at (5, 0, 5).
  EXPECT_EQ(GameUtility::GetRandomSpawnPosition(&a.hero, 300, kWalls, rng), Vector3(0, 0, 0));
  EXPECT_EQ(GameUtility::GetRandomSpawnPosition(nullptr, 300, kWalls, rng), Vector3(0, 0, 0));
}

TEST(SceneHelpers, PathsChildrenAndLayers) {
  World world;
  GameObject& root = world.CreateGameObject("Canvas");
  GameObject& panel = world.CreateGameObject("Panel", &root.transform());
  GameObject& deep = world.CreateGameObject("Label", &panel.transform());
  GameObject& sibling = world.CreateGameObject("Label", &root.transform());

  EXPECT_EQ(GameUtility::GetPathFromSceneObject(&deep), "/Canvas/Panel/Label");
  EXPECT_EQ(GameUtility::GetPathFromSceneObject(nullptr), "");
  EXPECT_EQ(GameUtility::GetSceneObjectFromPath(world, "/Canvas/Panel/Label"), &deep);
  EXPECT_EQ(GameUtility::GetSceneObjectFromPath(world, "/Canvas/Nothing"), nullptr);
  // Depth first: the first child's subtree is searched before the next sibling.
  EXPECT_EQ(GameUtility::FindChild(&root.transform(), "Label"), &deep.transform());
  EXPECT_TRUE(GameUtility::IsDirectLine(&deep.transform(), &root.transform()));
  // Siblings share a parent, but neither is an ancestor of the other.
  EXPECT_FALSE(GameUtility::IsDirectLine(&sibling.transform(), &panel.transform()));

  GameUtility::SetLayer(&root, 5);
  EXPECT_EQ(deep.layer, 5);
  // This acts on the parent of the object passed in, here the panel.
  GameUtility::SetParentActive(&deep, false);
  EXPECT_FALSE(panel.activeSelf());
  GameUtility::SetActive(nullptr, true);

  // The first argument is the new parent; the panel leaves the canvas and takes its own child
  // along.
  GameUtility::AddChild(&sibling.transform(), &panel.transform(), Vector3(1, 2, 3));
  EXPECT_EQ(panel.transform().parent(), &sibling.transform());
  EXPECT_EQ(panel.transform().localPosition(), Vector3(1, 2, 3));
  // This destroys the panel and its label, so panel and deep must not be used afterwards.
  GameUtility::DestroyImmediateChildren(&sibling.transform());
  EXPECT_EQ(sibling.transform().childCount(), 0);
}
