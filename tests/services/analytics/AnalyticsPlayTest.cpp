// A real play headless (a stage won, a ball bought with gold, home) and what it leaves in
// analytics.jsonl: the three services started once and the app activation. Stage results and
// gold purchases send no level or purchase event: the game calls neither.
#include "app/shell/Session.h"
#include "platform/core/Log.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using nlohmann::json;

TEST(AnalyticsPlay, AWonStageAndABoughtBallLeaveOnlyTheStartLines) {
  TempDir tmp;
  Baltrix::App::QuitSignals signals;
  Baltrix::App::Options options;
  options.mode = Baltrix::App::Mode::Headless;
  options.dataDir = (tmp.path() / "data").string();
  Engine::Debug::SetEcho(false);
  {
    Baltrix::App::Session session(options, signals);
    const char* script[] = {
        "frames 1",
        "press UIManager.Title_GameStartBtn",
        "aim 0 1",
        "wait 3.5",
        "get GameManager.IsVictory",
        "call UIManager.OnGoHome",
        "set GameManager.Player_Gold 800",
        "press ShopBtn",
        "press BallRight",
        "press UIManager.Shop_Purchase_Gold",
        "get GameManager.PlayerBallIndex",
    };
    std::vector<json> replies;
    for (const char* line : script) replies.push_back(json::parse(session.console().Execute(line).value()));
    for (std::size_t i = 0; i < replies.size(); ++i) EXPECT_TRUE(replies[i]["ok"].get<bool>()) << script[i] << " " << replies[i];
    EXPECT_EQ(replies[4]["value"], true) << "the stage was won";
    EXPECT_EQ(replies.back()["value"], 2) << "the ball was bought";
    ASSERT_TRUE(session.Quit());
  }
  Engine::Debug::SetEcho(true);
  std::vector<json> events;
  std::ifstream in(tmp.path() / "data" / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    const json j = json::parse(line);
    events.push_back({{"sdk", j.at("sdk")}, {"event", j.at("event")}, {"params", j.at("params")}});
  }
  // The account values are the shipped placeholders: present, though not real.
  const std::vector<json> expected = {
      {{"sdk", "social_network"}, {"event", "fb_mobile_activate_app"}, {"params", json::object()}},
      {{"sdk", "attribution"}, {"event", "start"},
       {"params", {{"app_id_set", "true"}, {"conversion_listener", "false"}, {"debug", "false"}, {"dev_key_set", "true"}}}},
      {{"sdk", "game_analytics"}, {"event", "initialize"}, {"params", json::object()}},
  };
  EXPECT_EQ(events, expected) << json(events).dump(1);
}

}  // namespace
