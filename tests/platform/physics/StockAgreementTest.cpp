#include "PhysicsFixture.h"
#include "platform/physics/PhysicsScene.h"

#include <gtest/gtest.h>
#include <random>

using namespace Engine;

namespace {

std::string Describe(const std::vector<PhysicsScene::ColliderPair>& pairs) {
  std::string s;
  for (auto [a, b] : pairs) {
    s += a->gameObject().name + "-" + b->gameObject().name + " ";
  }
  return s;
}

// Sweeping off, so that the step's pairs can be held against Bullet's own full pass.
class StockAgreement : public ::testing::Test {
 protected:
  StockAgreement() { scene.sweptSpeedLimit = 0; }
  void ExpectAgreement(int frame) {
    ASSERT_EQ(Describe(scene.OverlappingPairs()), Describe(scene.StockOverlappingPairs())) << "frame " << frame;
  }
  World w;
  PhysicsScene& scene = w.Service<PhysicsScene>();
  std::uniform_real_distribution<float> unit{0, 1};
};

}  // namespace

// Bullet's own full pass is the yardstick: with sweeping off, the step must find exactly its pairs
// on a crowded field of turned boxes, spheres of two sizes, and boxes that move.
TEST_F(StockAgreement, StepFindsTheSamePairsAsBulletsFullPass) {
  std::mt19937 rng(3);
  for (int i = 0; i < 60; ++i)
    AddBox(w, "box" + std::to_string(i), {(i % 10) * 1.5f, 0, (i / 10) * 1.5f}, {0, i % 3 ? 0.0f : 30.0f * i, 0});
  std::vector<Transform*> movers;
  for (int i = 0; i < 12; ++i)
    movers.push_back(&AddSphere(w, "s" + std::to_string(i), {0, 0, 0}, i % 2 ? 0.65f : 0.2f).transform());
  for (int i = 0; i < 4; ++i) movers.push_back(&AddBox(w, "mb" + std::to_string(i), {0, 0, 0}).transform());
  // Jumps to anywhere, then small steps (contacts that persist from frame to frame).
  for (int frame = 0; frame < 400; ++frame) {
    for (Transform* t : movers) {
      if (frame < 200) {
        t->SetPosition({unit(rng) * 15 - 1, unit(rng) - 0.5f, unit(rng) * 9 - 1});
        t->SetEulerAngles({0, unit(rng) * 360, 0});
      } else {
        t->SetPosition(t->position() + Vector3(unit(rng) - 0.5f, 0, unit(rng) - 0.5f) * 0.3f);
      }
    }
    w.Step(1.0f / 60);
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement(frame));
  }
}

// Colliders that come and go: the slots they free are taken by colliders of either kind, and
// Bullet's pass must still see each as its own shape.
TEST_F(StockAgreement, SlotsTakenOverByTheOtherKindStillAgree) {
  std::mt19937 rng(5);
  std::vector<GameObject*> live;
  for (int frame = 0; frame < 120; ++frame) {
    for (int k = 0; k < 4 && !live.empty(); ++k) {
      const auto i = static_cast<std::ptrdiff_t>(rng() % live.size());
      w.DestroyImmediate(live[static_cast<std::size_t>(i)]);
      live.erase(live.begin() + i);
    }
    while (live.size() < 30) {
      const Vector3 at{unit(rng) * 6, 0, unit(rng) * 6};
      const std::string name = std::to_string(frame) + "." + std::to_string(live.size());
      live.push_back(rng() % 2 ? &AddBox(w, "b" + name, at, {0, unit(rng) * 90, 0}).gameObject()
                               : &AddSphere(w, "s" + name, at, 0.6f).gameObject());
    }
    w.Step(1.0f / 60);
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement(frame));
  }
}
