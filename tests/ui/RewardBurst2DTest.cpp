// The image-only coin burst: the images take the target's size and spread within the ranges,
// fly into the target, the label ends on the new balance, and the end hides the group, puts the
// images back at the centre and runs the completion once. A request while it plays is ignored.
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/NorrikRewardController_2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Baltrix {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using NorrikLab::NorrikRewardController_2D;

// Plays the two-dimensional coin burst in a small world built by the fixture: a portrait screen,
// one canvas, a target that also carries the label, and a hidden group of four coin images. Time
// moves only through Steps, which records the label after each frame, so a test can judge both the
// present state and the whole run of texts. The checks follow the burst's phases in order, so each
// depends on the time stepped before it.
constexpr float kFrame = 1.0f / 50.0f;

class RewardBurst2D : public ::testing::Test {
 protected:
  RewardBurst2D() {
    world.Service<Engine::InputService>().screenSize = {1080, 1920};
    GameObject& canvas = world.CreateGameObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    GameObject& targetObject = world.CreateGameObject("GoldIcon", &canvas.transform());
    target = &targetObject.AddComponent<RectTransform>();
    target->anchoredPosition = {-300, 800};
    target->sizeDelta = {90, 90};
    label = &targetObject.AddComponent<Engine::Text>();
    label->text = "1,000";
    GameObject& burstObject = world.CreateGameObject("CoinBurst2D", &canvas.transform());
    burstObject.AddComponent<RectTransform>();
    burst = &burstObject.AddComponent<NorrikRewardController_2D>();
    GameObject& group = world.CreateGameObject("Images", &burstObject.transform());
    group.AddComponent<RectTransform>();
    // Hidden at the start, so the later check that the group is active shows that the request
    // switched it on.
    group.SetActive(false);
    burst->ImageGroup = &group;
    for (int i = 0; i < 4; ++i) {
      GameObject& image = world.CreateGameObject("Coin", &group.transform());
      burst->Trf_GoldImages.emplace_back(&image.AddComponent<RectTransform>());
    }
    burst->RangeX = 250;
    burst->RangeY = 120;
    burst->SpreadTime = 0.2f;
    burst->DelayTime = 0.2f;
    burst->TextIncreaseTime = 0.4f;
    // One frame passes before a test can request a burst; it is not recorded in shown.
    world.Step(kFrame);
  }
  void Steps(float seconds) {
    // Rounding keeps a quotient just under a whole number from losing a frame: 0.3 / 0.02 gives 15
    // steps.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) {
      world.Step(kFrame);
      shown.push_back(label->text);
    }
  }
  RectTransform& image(int i) { return *burst->Trf_GoldImages[static_cast<std::size_t>(i)].get(); }

  Engine::World world;
  RectTransform* target = nullptr;
  Engine::Text* label = nullptr;
  NorrikRewardController_2D* burst = nullptr;
  std::vector<std::string> shown;
  int completions = 0;
};

TEST_F(RewardBurst2D, SpreadsFliesCountsUpAndEndsOnce) {
  burst->OnStartExpolsion(target, label, 1000, 250, [this] { ++completions; });
  // The second callback adds 100, so had it run as well, the final count would be 101 instead of
  // 1.
  burst->OnStartExpolsion(target, label, 0, 99999, [this] { completions += 100; });
  EXPECT_TRUE(burst->ImageGroup->activeSelf());
  // 1000 + 250; had the second request been taken, this would be 99999.
  EXPECT_FLOAT_EQ(burst->DestGold, 1250.0f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(image(i).sizeDelta, target->sizeDelta) << i;

  Steps(0.3f);  // spread done, flight not begun
  // Each image is compared with image 0, so a single differing point is enough.
  bool apart = false;
  for (int i = 0; i < 4; ++i) {
    const Engine::Vector2 p = image(i).anchoredPosition;
    // The ranges reach to both sides of the centre: x from -250 to 250, y from -120 to 120.
    EXPECT_TRUE(std::abs(p.x) <= 250 && std::abs(p.y) <= 120) << i << ": " << p.x << ", " << p.y;
    apart = apart || p != image(0).anchoredPosition;
  }
  EXPECT_TRUE(apart) << "the images spread to different points";
  for (const std::string& s : shown) EXPECT_EQ(s, "1,000") << "no count before the flight";

  Steps(0.5f);  // most of the flight: the images near the target, the label counting
  const Engine::Vector2 goal = target->ScreenCenter();
  for (int i = 0; i < 4; ++i)
    EXPECT_LT(glm::length(image(i).ScreenCenter() - goal), glm::length(goal - Engine::Vector2{540, 960}) * 0.3f) << i;
  EXPECT_EQ(completions, 0);

  // Brings the total to 1.1 s, or 55 frames.
  Steps(0.3f);
  EXPECT_EQ(label->text, "1,250");
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(burst->IsPlaying);
  EXPECT_FALSE(burst->ImageGroup->activeSelf());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(image(i).anchoredPosition, Engine::Vector2(0, 0)) << i;
}

TEST_F(RewardBurst2D, AZeroRewardStillPlaysAndCompletes) {
  burst->OnStartExpolsion(target, label, 1000, 0, [this] { ++completions; });
  Steps(1.2f);
  // Start and end balance are both 1000, so no frame may show another amount.
  for (const std::string& s : shown) EXPECT_EQ(s, "1,000");
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Baltrix
