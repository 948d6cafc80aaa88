/*
 * Tests a gold item from placing to its return to the pool. PlaceItem takes it from the pool and
 * initialises it, which sets the pick-up radius from the ball's current record. After a pick-up
 * the item flies to the ball in an arc of half a second, 16 frames.
 */
#include "ObstacleWorld.h"

namespace Baltrix::testing {
namespace {

class GoldItemTest : public ObstacleWorld {
 protected:
  ObstacleController_Item& PlaceItem(Engine::Vector3 at) {
    auto* item = static_cast<ObstacleController_Item*>(
        pool().GetPooledObstacle(tables().ObjectNameTemplateDic.at("Gold").get(), at));
    item->OnPlayAndInit();
    return *item;
  }
  static std::shared_ptr<Table_Ball> BallRecord(BallType type, float value) {
    auto b = std::make_shared<Table_Ball>();
    b->BALLTYPE = static_cast<int>(type);
    b->VALUE = value;
    return b;
  }
};

TEST_F(GoldItemTest, ThePickUpRadiusFollowsTheBallHeldAtStartUp) {
  struct Case {
    std::shared_ptr<Table_Ball> ball;
    float radius;
  };
  // Only the GOLD record widens the radius, to 2 for a value of 4. The case after it expects 0.5
  // again, so a reused item must not keep the wide radius.
  const Case cases[] = {{nullptr, 0.5f},
                        {BallRecord(BallType::DEFAULT, 4), 0.5f},
                        {BallRecord(BallType::GOLD, 4), 2},
                        {BallRecord(BallType::SHIELD_TIME, 4), 0.5f}};
  for (const Case& c : cases) {
    ball().CurrentBallData = c.ball;
    ObstacleController_Item& item = PlaceItem({1, 0, 1});
    EXPECT_EQ(item.GoldCollider->radius, c.radius);
    EXPECT_TRUE(item.GoldCollider->enabled());
    EXPECT_NEAR(item.transform().position().y, 1, 1e-6);
    item.OnObstacleDestroy();
  }
}

TEST_F(GoldItemTest, PickedUpGoldCountsAtOnceAndArcsOntoTheMovingBall) {
  ObstacleController_Item& item = PlaceItem({2, 0, 2});
  Steps(1);
  item.PlayerAcquireGold();
  EXPECT_EQ(game().AcquireGold, GoldItemValue);
  // With the collider off, the item cannot be touched again during its flight.
  EXPECT_FALSE(item.GoldCollider->enabled());
  const Engine::Vector3 start = item.MoveStartPos;
  ball().transform().SetPosition({0, PlayerController::BallRadius, 0});

  Steps(4);  // 0.125 s: halfway up
  EXPECT_NEAR(item.transform().position().y, (start.y + 5) / 2, 1e-4);
  Steps(4);  // 0.25 s: the peak, halfway across
  EXPECT_NEAR(item.transform().position().y, 5, 1e-4);
  EXPECT_NEAR(item.transform().position().x, start.x / 2, 1e-4);
  // Moved at the peak, so the second half must follow the ball's present place, not the one at
  // pick-up.
  ball().transform().SetPosition({-3, PlayerController::BallRadius, 1});  // the ball moves on
  Steps(7);
  EXPECT_TRUE(item.MoveSwitch);
  Steps(1);  // 0.5 s: on the ball, and back to the pool
  EXPECT_FALSE(item.MoveSwitch);
  EXPECT_NEAR(glm::length(item.transform().position() - ball().transform().position()), 0, 1e-4);
  EXPECT_FALSE(item.gameObject().activeSelf());
  // Arriving adds nothing to the gold counted at pick-up.
  EXPECT_EQ(game().AcquireGold, GoldItemValue);
}

}  // namespace
}  // namespace Baltrix::testing
