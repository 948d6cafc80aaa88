// Analytics: providers found on the manager's object and started with the settings, level and
// purchase events as lines of analytics.jsonl with their exact names and text parameters, and the
// attribution callbacks only for a listener registered at start.
#include "tests/services/ServiceTestWorld.h"
#include "platform/core/GameObject.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerController.h"
#include "services/analytics/FacebookAnalyticsController.h"
#include "services/analytics/GameAnalyticsController.h"

#include <nlohmann/json.hpp>

namespace NorrikLab {
namespace {

using nlohmann::json;

// Builds the analytics components on one object, lets a world step start them, and compares the
// lines they wrote as JSON. A test calls Make, then sends events through the manager or straight
// to the attribution controller, and reads everything back with Events, start lines included. The
// manager is reset through a static call before and after each test, so a started manager does not
// carry over into the next one.
class AnalyticsTest : public ServiceTestWorld {
 protected:
  AnalyticsTest() { AnalyticsManager::ResetForTests(); }
  ~AnalyticsTest() override { AnalyticsManager::ResetForTests(); }

  // The settings are assigned after AddComponent and before the step, so they are in place by the
  // time the step starts the providers. The order of the AddComponent calls matters too: the
  // attribution controller is added first, and its start line is expected first.
  AnalyticsManager& Make(bool withSettings, bool conversionData = false) {
    Engine::GameObject& go = world.CreateGameObject("Analytics");
    appsFlyer = &go.AddComponent<AppsFlyerController>();
    appsFlyer->GetConversionData = conversionData;
    go.AddComponent<GameAnalyticsController>();
    auto& manager = go.AddComponent<AnalyticsManager>();
    if (withSettings) {
      auto setting = std::make_shared<GameSetting>();
      setting->SharedInfo = std::make_shared<GameSettingSharedInfo>();
      manager.kGameSetting = setting;
    }
    world.Step(1.0f / 60);
    return manager;
  }
  // Keeps just the three fields the tests compare and checks the format version on the way. A line
  // without one of these keys makes at() throw, which fails the test.
  std::vector<json> Events() const {
    std::vector<json> out;
    for (const std::string& line : AnalyticsLines()) {
      json j = json::parse(line);
      EXPECT_EQ(j.at("v"), 1) << line;
      out.push_back({{"sdk", j.at("sdk")}, {"event", j.at("event")}, {"params", j.at("params")}});
    }
    return out;
  }
  // Set by Make and owned by the game object; null until Make has run, and replaced when Make runs
  // again.
  AppsFlyerController* appsFlyer = nullptr;
};

TEST_F(AnalyticsTest, ProvidersStartInTheirObjectsOrderAndLevelEventsReachBoth) {
  AnalyticsManager& manager = Make(true);
  ASSERT_EQ(manager.AnalyticsInterfaces.size(), 2u);
  // A score of 0 is reported as the start of a level and carries no score field; 350 or 1 is
  // reported as its completion with the score. The level number is padded to three digits and
  // longer numbers stay whole: 12 gives Level_012, 1234 gives Level_1234.
  manager.LevelEvent(12, 0);
  manager.LevelEvent(12, 350);
  manager.LevelEvent(1234, 1);
  const std::vector<json> expected = {
      {{"sdk", "attribution"}, {"event", "start"},
       {"params", {{"app_id_set", "false"}, {"conversion_listener", "false"}, {"debug", "false"}, {"dev_key_set", "false"}}}},
      {{"sdk", "game_analytics"}, {"event", "initialize"}, {"params", json::object()}},
      {{"sdk", "attribution"}, {"event", "af_level_achieved"}, {"params", {{"af_level", "12"}, {"af_score", "0"}}}},
      {{"sdk", "game_analytics"}, {"event", "progression"},
       {"params", {{"progression01", "Level_012"}, {"progression02", "Level_Progress"}, {"status", "Start"}}}},
      {{"sdk", "attribution"}, {"event", "af_level_achieved"}, {"params", {{"af_level", "12"}, {"af_score", "350"}}}},
      {{"sdk", "game_analytics"}, {"event", "progression"},
       {"params", {{"progression01", "Level_012"}, {"progression02", "Level_Progress"}, {"score", "350"}, {"status", "Complete"}}}},
      {{"sdk", "attribution"}, {"event", "af_level_achieved"}, {"params", {{"af_level", "1234"}, {"af_score", "1"}}}},
      {{"sdk", "game_analytics"}, {"event", "progression"},
       {"params", {{"progression01", "Level_1234"}, {"progression02", "Level_Progress"}, {"score", "1"}, {"status", "Complete"}}}},
  };
  EXPECT_EQ(Events(), expected);
}

TEST_F(AnalyticsTest, PurchaseLeavesOutEmptyOptionalFields) {
  Make(true);
  // Amounts are written in short form, so 0.99f becomes "0.99" and 1.0f becomes "1". The two start
  // lines take indexes 0 and 1, which puts these purchases at 2 and 3.
  appsFlyer->PurchaseEvent(0.99f, 1.0f, "USD", "gold_100", 2, "", "", "");
  appsFlyer->PurchaseEvent(4.5f, 4.5f, "KRW", "ball_3", 1, "ball", "order-7", "");
  const std::vector<json> events = Events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[2], (json{{"sdk", "attribution"}, {"event", "af_purchase"},
                             {"params", {{"af_revenue", "0.99"}, {"af_price", "1"}, {"af_currency", "USD"},
                                         {"af_content_id", "gold_100"}, {"af_quantity", "2"}}}}));
  EXPECT_EQ(events[3]["params"], (json{{"af_revenue", "4.5"}, {"af_price", "4.5"}, {"af_currency", "KRW"},
                                       {"af_content_id", "ball_3"}, {"af_quantity", "1"},
                                       {"af_content_type", "ball"}, {"af_order_id", "order-7"}}));
}

TEST_F(AnalyticsTest, WithoutSettingsNothingStartsAndOneErrorSaysWhy) {
  Make(false);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(log.Contains("AnalyticsManager에 GameSetting.asset이 등록되어 있지 않습니다.", Engine::LogLevel::Error));
}

TEST_F(AnalyticsTest, AttributionCallbacksArriveOnlyWhenConversionDataIsOn) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    AnalyticsManager::ResetForTests();
    // A fresh capture for each pass, so the counts below cover that pass alone.
    Engine::LogCapture capture;
    Make(true, on);
    int attributionLines = 0;
    // rfind with position 0 tests for a prefix, and the bool adds 0 or 1 to the count.
    for (const auto& line : capture.Lines()) attributionLines += line.text.rfind("AppsFlyer: ", 0) == 0;
    EXPECT_EQ(attributionLines, on ? 1 : 0);
    EXPECT_EQ(capture.Contains(R"(AppsFlyer: didReceiveConversionData {"af_status":"Organic","is_first_launch":"true"})"), on);
  }
}

TEST_F(AnalyticsTest, AppActivationAtCreationAndAtEachResume) {
  world.CreateGameObject("Facebook").AddComponent<FacebookAnalyticsController>();
  // Going to the background adds no line. The two expected activations come from the creation and
  // from the resume that follows.
  world.SendApplicationPause(true);
  world.SendApplicationPause(false);
  const json activation = {{"sdk", "social_network"}, {"event", "fb_mobile_activate_app"}, {"params", json::object()}};
  EXPECT_EQ(Events(), (std::vector<json>{activation, activation}));
}

}  // namespace
}  // namespace NorrikLab
