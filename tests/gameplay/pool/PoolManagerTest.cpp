// The object pool: first-in first-out reuse per template name, releases that are ignored when
// the object is already free, effects that go back by themselves after 2 seconds of game time.
#include "gameplay/pool/PoolManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>

namespace Baltrix::testing {
namespace {

// An obstacle that only sits there.
class StillObstacle : public ObstacleController {
  BALTRIX_COMPONENT(StillObstacle)

 public:
  void OnPlayAndInit() override {}
  void OnObstacleDestroy() override {}
};
// The Saw template below names this type as text, so it must be registered for the library to
// create it.
BALTRIX_REGISTER_COMPONENT(StillObstacle)

constexpr float Frame = 1.0f / 50.0f;

// Runs the pool on two templates parsed from inline JSON, so no asset files are needed. The used
// lists and the queues are read directly to see where an object is filed.
class Pool : public ::testing::Test {
 protected:
  Pool() {
    PoolManager::ResetForTests();
    auto& templates = world.Service<Engine::TemplateLibrary>();
    templates.LoadText("Saw", R"({"name": "Saw", "components": [{"type": "StillObstacle"}]})", "Saw.json");
    // Neither the effect nor its child plays on awake, so when a test sees them playing, the pool
    // has started them.
    templates.LoadText("Spark", R"({"name": "Spark", "components": [{"type": "ParticleEffect",
        "loop": false, "playOnAwake": false}], "children": [{"name": "Glow",
        "components": [{"type": "ParticleEffect", "loop": false, "playOnAwake": false}]}]})", "Spark.json");
    saw = templates.Find("Saw");
    spark = templates.Find("Spark");
    pool = &world.CreateGameObject("PoolManager").AddComponent<PoolManager>();
  }
  // This body runs before the world member is destroyed, so the singleton is reset while the pool
  // component still exists.
  ~Pool() override { PoolManager::ResetForTests(); }

  // Adding 0.5 rounds to the nearest whole frame: 0.7 seconds gives 35 steps even if the division
  // lands just under 35. These are real seconds; game time also depends on timeScale.
  void Seconds(float realSeconds) {
    for (int n = static_cast<int>(realSeconds / Frame + 0.5f); n > 0; --n) world.Step(Frame);
  }
  bool InUse(const Engine::ParticleEffect* e) const {
    for (const auto& r : pool->UsedEffectList)
      if (r.get() == e) return true;
    return false;
  }
  // Uses find because operator[] would add an empty queue just by asking.
  std::size_t Queued(const std::string& name) const {
    auto it = pool->PooledObstacleDic.find(name);
    return it == pool->PooledObstacleDic.end() ? 0 : it->second.size();
  }

  Engine::World world;
  Engine::GameObject* saw = nullptr;
  Engine::GameObject* spark = nullptr;
  PoolManager* pool = nullptr;
};

// The release order is b, then a, the reverse of creation. Getting b back first shows a queue; a
// stack would return a.
TEST_F(Pool, NewCopiesAreNamedAndParentedThenReusedInReleaseOrder) {
  ObstacleController* a = pool->GetPooledObstacle(saw, {1, 0, 2});
  ObstacleController* b = pool->GetPooledObstacle(saw, {3, 0, 4});
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  for (ObstacleController* o : {a, b}) {
    EXPECT_EQ(o->gameObject().name, "Saw");
    EXPECT_EQ(o->transform().parent(), &pool->transform());
    EXPECT_TRUE(o->gameObject().activeSelf());
  }
  EXPECT_EQ(b->transform().position(), Engine::Vector3(3, 0, 4));
  EXPECT_EQ(pool->UsedObstacleList.size(), 2u);

  pool->ReleaseObstacle(b);
  pool->ReleaseObstacle(a);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_TRUE(pool->UsedObstacleList.empty());
  EXPECT_EQ(pool->GetPooledObstacle(saw, {5, 0, 5}), b);
  EXPECT_EQ(pool->GetPooledObstacle(saw, {6, 0, 6}), a);
  EXPECT_EQ(a->transform().position(), Engine::Vector3(6, 0, 6));
}

// If the second release were queued, a would be in the queue twice and the next two requests would
// both receive it, leaving two users with one object.
TEST_F(Pool, ASecondReleaseOfAFreeObjectIsIgnored) {
  ObstacleController* a = pool->GetPooledObstacle(saw, {});
  pool->ReleaseObstacle(a);
  pool->ReleaseObstacle(a);
  EXPECT_EQ(Queued("Saw"), 1u);
  EXPECT_EQ(pool->GetPooledObstacle(saw, {}), a);
  EXPECT_NE(pool->GetPooledObstacle(saw, {}), a) << "never handed out twice";

  Engine::ParticleEffect* e = pool->GetPooledEffect(spark, {});
  pool->ReleaseEffect(e);
  pool->ReleaseEffect(e);
  EXPECT_EQ(pool->PooledEffectDic["Spark"].size(), 1u);
}

TEST_F(Pool, AReleaseStopsTheObjectsTweensAndTheReuseIsNotReset) {
  ObstacleController* a = pool->GetPooledObstacle(saw, {});
  // The tween call takes no world, so the one it should run in has to be made current first.
  world.MakeCurrent();
  Engine::Tweens::Move(a->transform(), {10, 0, 0}, 1.0f);
  a->transform().SetLocalScale({2, 2, 2});
  Seconds(0.5f);
  pool->ReleaseObstacle(a);
  const float x = a->transform().position().x;
  EXPECT_GT(x, 0);
  // Long enough for the remaining half of the move to finish at x = 10 if the tween had survived
  // the release.
  Seconds(1.0f);
  EXPECT_EQ(a->transform().position().x, x) << "the move stopped with the release";
  ASSERT_EQ(pool->GetPooledObstacle(saw, {1, 0, 1}), a);
  EXPECT_EQ(a->transform().localScale(), Engine::Vector3(2, 2, 2)) << "the caller resets what it needs";
}

// The queue's key is the object's name at the moment of release, not the template it came from.
// After the rename a request for Saw finds no free copy and makes a new one.
TEST_F(Pool, ACopyIsFiledUnderItsCurrentName) {
  ObstacleController* a = pool->GetPooledObstacle(saw, {});
  a->gameObject().name = "Saw_Renamed";
  pool->ReleaseObstacle(a);
  EXPECT_EQ(Queued("Saw_Renamed"), 1u);
  EXPECT_EQ(Queued("Saw"), 0u);
  EXPECT_NE(pool->GetPooledObstacle(saw, {}), a);
}

TEST_F(Pool, MissingTemplatesAndObjectsDoNothing) {
  EXPECT_EQ(pool->GetPooledObstacle(nullptr, {}), nullptr);
  EXPECT_EQ(pool->GetPooledProjectile(nullptr, {}), nullptr);
  EXPECT_EQ(pool->GetPooledEffect(nullptr, {}), nullptr);
  pool->PlayPooledEffect(nullptr, {});
  pool->ReleaseObstacle(nullptr);
  pool->ReleaseEffect(nullptr);
  EXPECT_TRUE(pool->UsedEffectList.empty());
  // Not even an empty queue may be left behind by a request without a template.
  EXPECT_TRUE(pool->PooledObstacleDic.empty());
}

TEST_F(Pool, AnEffectGoesBackAfterTwoSecondsOfGameTime) {
  struct Case {
    float timeScale, inUseUntil;  // real seconds
  };
  // The delay runs in game time, so at scale 0.2 the two seconds last 2 / 0.2 = 10 real seconds.
  // The checks fall 0.2 seconds either side of that: at 1.8 and 2.2, then at 9.8 and 10.2.
  for (const Case c : {Case{1.0f, 2.0f}, Case{0.2f, 10.0f}}) {
    world.time.timeScale = c.timeScale;
    pool->PlayPooledEffect(spark, {1, 0, 1});
    // The newest use stands at the back of the list.
    Engine::ParticleEffect* e = pool->UsedEffectList.back().get();
    EXPECT_TRUE(e->isPlaying());
    EXPECT_TRUE(e->transform().Find("Glow")->gameObject().GetComponent<Engine::ParticleEffect>()->isPlaying())
        << "children play too";
    Seconds(c.inUseUntil - 0.2f);
    EXPECT_TRUE(InUse(e)) << c.timeScale;
    Seconds(0.4f);
    EXPECT_FALSE(InUse(e)) << c.timeScale;
    EXPECT_FALSE(e->gameObject().activeSelf());
  }
}

TEST_F(Pool, ReleasingEverythingCancelsThePendingEffectRelease) {
  pool->PlayPooledEffect(spark, {});
  Engine::ParticleEffect* e = pool->UsedEffectList.back().get();
  Seconds(1.0f);
  pool->ReleaseAllPooledObject();
  EXPECT_FALSE(InUse(e));
  EXPECT_EQ(pool->PooledEffectDic["Spark"].size(), 1u);

  pool->PlayPooledEffect(spark, {});
  ASSERT_EQ(pool->UsedEffectList.back().get(), e) << "reused";
  // The first play's release was due 2 seconds after its start, which is 1 second into this second
  // use. At 1.5 seconds that moment has passed, and at 2.2 the second play's own release has run.
  Seconds(1.5f);
  EXPECT_TRUE(InUse(e)) << "the old release does not cut the new use short";
  Seconds(0.7f);
  EXPECT_FALSE(InUse(e));
  EXPECT_EQ(pool->PooledEffectDic["Spark"].size(), 1u);
}

TEST_F(Pool, ReleasingEverythingSkipsObjectsDestroyedInUse) {
  ObstacleController* a = pool->GetPooledObstacle(saw, {});
  ObstacleController* b = pool->GetPooledObstacle(saw, {});
  // The used list still holds a when everything is released. The release has to pass over it and
  // still empty the list, so only b reaches the queue.
  world.Destroy(&a->gameObject());
  pool->ReleaseAllPooledObject();
  EXPECT_TRUE(pool->UsedObstacleList.empty());
  EXPECT_EQ(Queued("Saw"), 1u);
  EXPECT_EQ(pool->GetPooledObstacle(saw, {}), b);
}

}  // namespace
}  // namespace Baltrix::testing
