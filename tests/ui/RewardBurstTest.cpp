// The coin burst on its own: coins leave between E and E + R, each flies M, the label counts from
// the first arrival and ends on the new balance; the completion runs once, one frame after.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/NorrikRewardController_3D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Baltrix {
namespace {

using Engine::GameObject;
using NorrikLab::NorrikRewardController_3D;

constexpr float kFrame = 1.0f / 50.0f;  // 0.02 s: the times below fall on whole frames

class RewardBurst : public ::testing::Test {
 protected:
  RewardBurst() {
    world.Service<Engine::InputService>().screenSize = {1080, 1920};
    GameObject& canvas = world.CreateGameObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    GameObject& labelObject = world.CreateGameObject("Gold", &canvas.transform());
    labelObject.AddComponent<Engine::RectTransform>();
    label = &labelObject.AddComponent<Engine::Text>();
    label->text = "1,000";
    GameObject& burstObject = world.CreateGameObject("CoinBurst", &canvas.transform());
    burst = &burstObject.AddComponent<NorrikRewardController_3D>();
    burstObject.AddComponent<Engine::RectTransform>();
    for (int i = 0; i < 3; ++i) {
      GameObject& coin = world.CreateGameObject("Coin", &burstObject.transform());
      auto& rect = coin.AddComponent<Engine::RectTransform>();
      rect.anchoredPosition = {100.0f * static_cast<float>(i), 0};
      coin.transform().SetLocalScale({2, 2, 2});
      coin.SetActive(false);
      burst->GoldObjects.emplace_back(&coin.transform());
    }
    burst->ExplosionTime = 0.2f;
    burst->RandomDelayTime = 0.4f;
    burst->MoveTime = 0.8f;
    world.Step(kFrame);  // start step: records the coins' places
  }

  bool CoinShown(int i) const { return burst->GoldObjects[static_cast<std::size_t>(i)]->gameObject().activeSelf(); }
  // Steps until the time (seconds after now), recording the label each frame.
  void StepFor(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) {
      world.Step(kFrame);
      shown.push_back(label->text);
    }
  }

  Engine::World world;
  Engine::Text* label = nullptr;
  NorrikRewardController_3D* burst = nullptr;
  std::vector<std::string> shown;
  int completions = 0;
};

TEST_F(RewardBurst, CountsFromTheFirstArrivalToTheNewBalanceThenCompletesOnce) {
  EXPECT_FLOAT_EQ(burst->TextWaitTime, 1.0f);
  EXPECT_FLOAT_EQ(burst->TextIncreaseTime, 0.5f);
  burst->GoldExpandStart({540, 1800, 0}, label, 1000, 250, [this] { ++completions; });
  // A second request while it plays is ignored: its completion never runs.
  burst->GoldExpandStart({0, 0, 0}, label, 0, 99999, [this] { completions += 100; });
  EXPECT_TRUE(CoinShown(0) && CoinShown(2));

  StepFor(0.96f);  // before E + M nothing has arrived and the label waits
  for (const std::string& s : shown) EXPECT_EQ(s, "1,000");
  EXPECT_TRUE(CoinShown(0));
  StepFor(0.1f);  // the first coin lands at E + M
  EXPECT_FALSE(CoinShown(0));
  EXPECT_TRUE(CoinShown(2));

  StepFor(0.4f);  // counting over R + 0.1, to about E + M + R + 0.1 = 1.5 s
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(burst->IsPlaying);
  EXPECT_NE(label->text, "1,000");
  StepFor(0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(burst->IsPlaying);
  EXPECT_EQ(label->text, "1,250");
  // The count-up only rises.
  auto amount = [](std::string s) {
    std::erase(s, ',');
    return std::stoi(s);
  };
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(amount(shown[i - 1]), amount(shown[i]));

  // Coins go back to where and how big they were, hidden until the next burst.
  for (int i = 0; i < 3; ++i) {
    const auto& coin = *burst->GoldObjects[static_cast<std::size_t>(i)];
    EXPECT_FALSE(coin.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(coin.gameObject().GetComponent<Engine::RectTransform>()->anchoredPosition.x, 100.0f * i);
    EXPECT_FLOAT_EQ(coin.localScale().x, 2.0f);
  }
  StepFor(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(RewardBurst, ZeroRewardStillRunsAndTimeScaleZeroFreezesIt) {
  burst->GoldExpandStart({540, 1800, 0}, label, 1000, 0, [this] { ++completions; });
  world.time.timeScale = 0;
  StepFor(5);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(CoinShown(0));
  world.time.timeScale = 1;
  StepFor(2);
  EXPECT_EQ(completions, 1);
  for (const std::string& s : shown) EXPECT_EQ(s, "1,000");
}

}  // namespace
}  // namespace Baltrix
