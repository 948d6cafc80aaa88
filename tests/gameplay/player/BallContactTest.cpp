// What the ball's contacts do: damage and its protections, shields, the abilities of the ball
// types, turrets, breakable walls, pause panels, speed platforms, lethal walls and the revive.
#include "tests/gameplay/player/BallWorld.h"

#include "gameplay/obstacles/ObstacleController_Bomb.h"
#include "gameplay/effects/ObjectHitEventer.h"
#include "gameplay/obstacles/ObstacleController_Item.h"
#include "platform/render/Material.h"
#include "platform/scene/AssetsDir.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/TemplateLibrary.h"


namespace Baltrix::testing {
namespace {

using Engine::Vector3;
constexpr float R = PlayerController::BallRadius;

class BallContact : public BallWorld {
 protected:
  // Launched once, with the first launch's power mode already run out.
  void Moving(BallType type) {
    StartRound(type);
    ball().OnStartMove({0, 0, 1});
    // The first launch turns on a power mode that ignores damage. Marking its whole duration as
    // used lets the step below end it, so tests can hurt the ball at once. It has to come after
    // OnStartMove, which starts the mode.
    ball().PowerModeAccumTime = PlayerController::PowerModeDuration;
    Steps(1);
  }
  // True after a victory as well as a defeat; tests that care which one it was also check
  // IsVictory.
  bool Ended() { return !game().IsPlaying; }
};

// How many hits each ball type takes, and what the first one gives.
struct HitCase {
  const char* name;
  BallType type;
  bool wallContactFirst;  // raises the timed shield
  // Hits absorbed before the one that ends the round. With 0 the loop in the test is skipped and
  // the first hit is lethal.
  int hitsSurvived;
  // Total after the survived hits. It differs from hitsSurvived for the timed shield, which
  // absorbs a hit without this sound.
  int shieldOffSounds;
};

class BallHits : public BallContact, public ::testing::WithParamInterface<HitCase> {};

TEST_P(BallHits, ShieldsAbsorbOneHitEach) {
  const HitCase& c = GetParam();
  // The wall stands in every case, but just the cases with wallContactFirst wait for the ball to
  // reach it. The others take their hits right after the launch.
  Wall(0, 3);
  Moving(c.type);
  if (c.wallContactFirst) {
    ASSERT_TRUE(StepUntil([&] { return ball().TimerShieldSwitch; }));
    EXPECT_EQ(Played(SoundType::SHIELD_ON), 1);
    EXPECT_TRUE(Shown(ball().Effect_Shield));
  }
  for (int hit = 0; hit < c.hitsSurvived; ++hit) {
    ball().OnPlayerTakeDamaged();
    ASSERT_FALSE(Ended()) << "hit " << hit;
    EXPECT_FALSE(Shown(ball().Effect_Shield));
    // No frame passes between the hits, so the effects of earlier ones are still out of the pool
    // and the count grows by one per hit.
    EXPECT_EQ(PooledInUse("ShieldStop"), hit + 1);
  }
  EXPECT_EQ(Played(SoundType::SHIELD_OFF), c.shieldOffSounds);

  ball().OnPlayerTakeDamaged();
  EXPECT_TRUE(Ended());
  EXPECT_FALSE(game().IsVictory);
  EXPECT_FALSE(ball().MoveSwitch);
  EXPECT_EQ(Played(SoundType::EXPLOSION), 1);
  EXPECT_EQ(PooledInUse("PlayerExplosion"), 1);
  for (const auto& model : ball().PlayerBalls) EXPECT_FALSE(Shown(model));
}

// The last argument turns each case's name into part of the test's name, so the names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    BallTypes, BallHits,
    ::testing::Values(HitCase{"Default", BallType::DEFAULT, false, 0, 0},
                      // One charge whatever the record's VALUE (3 here).
                      HitCase{"ShieldCount", BallType::SHIELD_COUNT, false, 1, 1},
                      // Lost silently to a hit.
                      HitCase{"ShieldTime", BallType::SHIELD_TIME, true, 1, 0},
                      HitCase{"ShieldTimeWithoutWall", BallType::SHIELD_TIME, false, 0, 0},
                      HitCase{"Explosion", BallType::EXPLOSION, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallContact, ShieldCountBallStartsEachStageWithOneShownCharge) {
  StartRound(BallType::SHIELD_COUNT);
  EXPECT_EQ(ball().ShieldCount, 1);
  EXPECT_TRUE(Shown(ball().Effect_Shield));
  // Starting again with another type must drop the unused charge, 1 to 0, and hide its effect, so
  // nothing carries over between stages.
  StartRound(BallType::DEFAULT);
  EXPECT_EQ(ball().ShieldCount, 0);
  EXPECT_FALSE(Shown(ball().Effect_Shield));
}

TEST_F(BallContact, TimedShieldRunsOutAfterItsSecondsOfMovement) {
  Wall(0, 2);
  Moving(BallType::SHIELD_TIME);
  ASSERT_TRUE(StepUntil([&] { return ball().TimerShieldSwitch; }));
  // The cast drops any part of a frame, and the shield is seen to end only after the frame that
  // passes the limit; the 2 extra frames cover both.
  const int framesToExpire = static_cast<int>(ShieldSeconds / Frame) + 2;
  ASSERT_TRUE(StepUntil([&] { return !ball().TimerShieldSwitch; }, framesToExpire));
  // The accumulator keeps its value when the shield ends, and a whole frame may carry it past the
  // limit, hence not an exact comparison.
  EXPECT_GE(ball().TimerShieldAccum, ShieldSeconds);
  EXPECT_EQ(Played(SoundType::SHIELD_OFF), 1);
  EXPECT_EQ(PooledInUse("ShieldStop"), 1);
  EXPECT_FALSE(Shown(ball().Effect_Shield));
}

struct TurretCase {
  const char* name;
  BallType type;
  bool boosted;
  // Whether the ball still heads along +z after the contact; otherwise it is thrown back along -z.
  bool keepsCourse;
};

class TurretContact : public BallContact, public ::testing::WithParamInterface<TurretCase> {};

TEST_P(TurretContact, DestroysTheTurretThenBouncesOrPasses) {
  const TurretCase& c = GetParam();
  Engine::BoxCollider& turret = Piece("Turret", 0, 3, "Turret");
  auto& counter = turret.gameObject().AddComponent<CountingTurret>();
  Moving(c.type);
  // Set by hand after the launch, so no speed platform is needed and the course stays +z, straight
  // at the turret.
  if (c.boosted) ball().SpeedMode = true;

  ASSERT_TRUE(StepUntil([&] { return counter.destroyed > 0; }));
  // The wait ends as soon as the count leaves 0, so exactly 1 means that one contact did not
  // destroy the turret twice.
  EXPECT_EQ(counter.destroyed, 1);
  EXPECT_TRUE(Near(ball().Direction, c.keepsCourse ? Vector3(0, 0, 1) : Vector3(0, 0, -1)));
  // The bounce sound is expected in all three cases, even when the ball passes through and keeps
  // its course.
  EXPECT_EQ(Played(SoundType::BALL_BOUNCE, PlayerController::BounceVolume), 1);
  EXPECT_FALSE(Ended());
}

INSTANTIATE_TEST_SUITE_P(BallTypes, TurretContact,
                         ::testing::Values(TurretCase{"Default", BallType::DEFAULT, false, false},
                                           TurretCase{"Through", BallType::THROUGH, false, true},
                                           TurretCase{"Boosted", BallType::DEFAULT, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallContact, BreakableWallBreaksUnderTheStageRoot) {
  Piece("Crate", 0, 3, "Break_Wall");
  Moving(BallType::THROUGH);
  ASSERT_TRUE(StepUntil([&] { return Played(SoundType::BREAK_WALL) > 0; }));
  EXPECT_EQ(world().Find("Crate"), nullptr);
  Engine::Transform* effect = game().Trf_MapParent->Find("WallBreak");
  ASSERT_NE(effect, nullptr);
  // The effect appears at the crate's x and z, one unit above the height of the ball's centre.
  EXPECT_TRUE(Near(effect->position(), {0, R + 1, 3}));
  EXPECT_TRUE(Near(ball().Direction, {0, 0, 1}));
  // The effect copy goes 2 seconds later.
  Steps(static_cast<int>(2.0f / Frame) + 2);
  EXPECT_EQ(game().Trf_MapParent->Find("WallBreak"), nullptr);
}

TEST_F(BallContact, GoldIsCountedWhenTheBallTouchesIt) {
  Engine::BoxCollider& gold = Piece("Gold", 0, 3, "Gold", 0, {1, 1, 1}, true);
  gold.gameObject().AddComponent<ObstacleController_Item>();
  Moving(BallType::DEFAULT);
  ASSERT_TRUE(StepUntil([&] { return game().AcquireGold > 0; }));
  EXPECT_EQ(game().AcquireGold, 5);
  EXPECT_TRUE(Near(ball().Direction, {0, 0, 1}));  // no bounce
}

TEST_F(BallContact, ExplosionBallBlowsUpOnWallsButNotOnBombs) {
  Wall(0, 3);
  Moving(BallType::EXPLOSION);
  EXPECT_TRUE(Near(explosion().transform().localScale(), Vector3(ExplosionScale)));
  ASSERT_TRUE(StepUntil([&] { return explosion().ExplosionSwitch; }));
  EXPECT_TRUE(explosion().ExplosionRange->enabled());
  // The blast from the wall has to be over before the bomb is tried. Otherwise the later check
  // that the bomb starts no explosion would see this one still running.
  ASSERT_TRUE(StepUntil([&] { return !explosion().ExplosionSwitch; },
                        static_cast<int>(Player_ExplosionEventer::Duration / Frame) + 2));
  EXPECT_FALSE(explosion().ExplosionRange->enabled());

  auto& bomb = Piece("Bomb", 0, -3, "Obstacle_Bomb").gameObject().AddComponent<ObstacleController_Bomb>();
  ball().OnStartMove({0, 0, -1});
  // The ball was sent along -z toward the bomb at z = -3, so a positive z means that it has
  // touched the bomb and bounced.
  ASSERT_TRUE(StepUntil([&] { return ball().Direction.z > 0; }));
  EXPECT_FALSE(explosion().ExplosionSwitch);
  EXPECT_EQ(Played(SoundType::BALL_BOUNCE, PlayerController::BounceVolume), 3);
  // Pushed away from the side the ball touched.
  EXPECT_TRUE(bomb.MoveSwitch);
  EXPECT_TRUE(Near(bomb.Direction, {0, 0, -1}));
}

TEST_F(BallContact, ExplosionDestroysTurretsAndBreaksWallsWithinIt) {
  Moving(BallType::EXPLOSION);
  auto& counter = Piece("Turret", 1.5f, 0, "Turret").gameObject().AddComponent<CountingTurret>();
  Piece("Crate", -1.5f, 0, "Break_Wall");
  // The turret and the crate stand 1.5 to either side of the ball, inside the blast; this wall, 9
  // units behind, must survive it.
  Piece("Far", 0, -9, "Break_Wall");
  // Stops the ball so that it touches nothing itself. What happens to the pieces then comes from
  // the explosion started by hand below.
  ball().MoveSwitch = false;
  explosion().OnStartExplosion();
  Steps(1);
  EXPECT_EQ(counter.destroyed, 1);
  EXPECT_EQ(world().Find("Crate"), nullptr);
  EXPECT_NE(world().Find("Far"), nullptr);
  // A wall broken by the blast makes no sound here, unlike one the ball runs into.
  EXPECT_EQ(Played(SoundType::BREAK_WALL), 0);
}

TEST_F(BallContact, PauseStopsTheBallWhereItTouches) {
  Piece("Pause", 0, 3, "Pause", 0, {1, 1, 1}, true);
  Moving(BallType::DEFAULT);
  ASSERT_TRUE(StepUntil([&] { return !ball().MoveSwitch; }));
  const Vector3 rest = BallPosition();
  // The panel is 1 deep and centred on z = 3, so its near face is at 2.5. The ball's 0.5 radius
  // puts the first touch at a centre of 2.0. Contacts are found frame by frame, so the ball may be
  // off by one frame's travel.
  EXPECT_NEAR(rest.z, 2.0f, BallSpeed * Frame + 1e-4f);  // touched at the panel's edge, no snap
  EXPECT_TRUE(Shown(ball().PauseEffect));
  EXPECT_EQ(Played(SoundType::BALL_PAUSE), 1);
  Steps(10);
  EXPECT_TRUE(Near(BallPosition(), rest));
  // Not protected while resting.
  ball().OnPlayerTakeDamaged();
  EXPECT_TRUE(Ended());
}

TEST_F(BallContact, BoostedBallHearsTheLethalWallButTakesNoDamage) {
  Engine::BoxCollider& speed = Piece("Speed", 0, 2, "Speed", 0, {1, 1, 1}, true);
  speed.transform().SetEulerAngles({0, 90, 0});  // sends the ball along +x
  // Stands at z = 2, on the line the platform sends the ball along. It is on the wall layer as
  // well as tagged, so the checks at the end show that the layer alone does not make it a wall to
  // bounce off.
  Piece("Lethal", 4, 2, "Dead_Wall", PlayerController::WallLayer);
  Moving(BallType::DEFAULT);

  ASSERT_TRUE(StepUntil([&] { return ball().SpeedMode; }));
  EXPECT_EQ(Played(SoundType::BALL_SPEED), 1);
  EXPECT_TRUE(Near(ball().Direction, {1, 0, 0}));
  EXPECT_FLOAT_EQ(ball().MoveSpeed, BoostSpeed);
  EXPECT_TRUE(Shown(ball().Effect_Booster));
  EXPECT_TRUE(Near(ball().Effect_Booster->transform().forward(), {1, 0, 0}));
  EXPECT_NEAR(BallPosition().z, 2, 1e-4f);  // snapped onto the platform's line

  // The sound is the sign that the contact took place; without waiting for it, the missing damage
  // below would prove nothing.
  ASSERT_TRUE(StepUntil([&] { return Played(SoundType::DEAD_WALL) > 0; }));
  EXPECT_FALSE(Ended());
  // A lethal wall is no wall to bounce off.
  EXPECT_EQ(ball().TriggerCounter, 0);
  EXPECT_TRUE(Near(ball().Direction, {1, 0, 0}));
}

TEST_F(BallContact, UnprotectedBallDiesOnALethalWall) {
  Piece("Lethal", 0, 3, "Dead_Wall", PlayerController::WallLayer);
  Moving(BallType::DEFAULT);
  ASSERT_TRUE(StepUntil([&] { return Ended(); }));
  EXPECT_EQ(Played(SoundType::DEAD_WALL), 1);
  EXPECT_EQ(Played(SoundType::EXPLOSION), 1);
}

// The shipped lethal wall flashes where the ball touches it, in its model's own space.
TEST_F(BallContact, TheLethalWallFlashesWhereTheBallHitsIt) {
  auto& library = world().Service<Engine::TemplateLibrary>();
  library.LoadDirectory(Engine::FindAssetsDir() / "templates");
  Engine::GameObject& wall = Engine::Instantiate(library.Get("DeadWall"));
  wall.transform().SetPosition({0, 0, 3});
  const auto* flash = wall.GetComponentInChildren<ObjectHitEventer>();
  ASSERT_NE(flash, nullptr);
  const Engine::Material& material = *flash->RenderMaterial;
  Moving(BallType::DEFAULT);
  ASSERT_TRUE(StepUntil([&] { return Played(SoundType::DEAD_WALL) > 0; }));
  // Contacts come before the frame's update, which already fades the flash by one frame.
  EXPECT_NEAR(material.GetFloat("_HitTime"), 500 - 1000 * Frame, 1e-3f);
  const Engine::Vector4 at = material.GetVector("_HitPosition");
  // The wall stands at z = 3, yet the point reads -0.5: it is measured from the model's centre,
  // half a unit toward the side the ball came from.
  EXPECT_TRUE(Near({at.x, at.y, at.z}, {0, 0, -0.5f})) << at.x << " " << at.y << " " << at.z;
  // One frame takes 1000 / 32 = 31.25 off the value, so 8 frames bring it from 500 down to 250.
  // With the frame already counted, 15 have passed by the check, which shows that the fade stops
  // at 250 and does not run on to 0.
  Steps(14);
  EXPECT_NEAR(material.GetFloat("_HitTime"), 250, 1e-3f);
}

TEST_F(BallContact, DestinationEndsTheRoundWithVictoryOnItsCentre) {
  // Placed 0.3 beside the ball's path, so an end position with x = 0.3 shows that the ball was
  // moved onto the goal's centre and did not just stop on contact.
  Piece("Goal", 0.3f, 3, "Destination", 0, {1, 1, 1}, true);
  Moving(BallType::DEFAULT);
  ASSERT_TRUE(StepUntil([&] { return Ended(); }));
  EXPECT_TRUE(game().IsVictory);
  EXPECT_TRUE(Near(BallPosition(), {0.3f, R, 3}));
  EXPECT_EQ(Played(SoundType::GAME_END), 1);
  EXPECT_FALSE(ball().MoveSwitch);
  // Contacts after the end of play are ignored.
  Piece("Pause", 0.3f, 3, "Pause", 0, {1, 1, 1}, true);
  Steps(1);
  EXPECT_EQ(Played(SoundType::BALL_PAUSE), 0);
}

TEST_F(BallContact, FirstLaunchStartsWithTwoSecondsOfPowerMode) {
  StartRound();
  // Launched directly and not through Moving, which would use up the very power mode this test
  // measures.
  ball().OnStartMove({0, 0, 1});
  Steps(1);
  EXPECT_TRUE(ball().RevivePowerMode);
  EXPECT_TRUE(Shown(ball().Effect_PowerMode));
  ball().OnPlayerTakeDamaged();
  EXPECT_FALSE(Ended());
  ASSERT_TRUE(StepUntil([&] { return !ball().RevivePowerMode; },
                        static_cast<int>(PlayerController::PowerModeDuration / Frame) + 2));
  EXPECT_FALSE(Shown(ball().Effect_PowerMode));
  ball().OnPlayerTakeDamaged();
  EXPECT_TRUE(Ended());
}

TEST_F(BallContact, ReviveGivesTwoSecondsOfMovementWithoutHarm) {
  Moving(BallType::DEFAULT);
  ball().OnPlayerTakeDamaged();
  ASSERT_TRUE(Ended());
  const Vector3 diedAt = BallPosition();

  game().OnPlayerRevive();
  EXPECT_TRUE(ball().SpeedMode);
  EXPECT_TRUE(ball().RevivePowerMode);
  // The time starts from 0 again, although the mode of the first launch had been used up before
  // the ball died.
  EXPECT_FLOAT_EQ(ball().PowerModeAccumTime, 0);
  EXPECT_TRUE(Shown(ball().PlayerBalls[0]));
  EXPECT_TRUE(Shown(ball().Effect_PowerMode));
  Steps(200);  // waiting does not use the power mode up
  EXPECT_TRUE(Near(BallPosition(), diedAt));
  ball().OnPlayerTakeDamaged();
  EXPECT_FALSE(Ended());

  ball().OnStartMove({1, 0, 0});
  // After 1.5 of the 2 seconds in motion a hit still does nothing. The remaining 0.5 plus 5 spare
  // frames then passes the limit, and the next hit ends the round.
  Steps(static_cast<int>(1.5f / Frame));
  ball().OnPlayerTakeDamaged();
  EXPECT_FALSE(Ended());
  Steps(static_cast<int>(0.5f / Frame) + 5);
  EXPECT_FALSE(ball().RevivePowerMode);
  ball().OnPlayerTakeDamaged();
  EXPECT_TRUE(Ended());
}

}  // namespace
}  // namespace Baltrix::testing
