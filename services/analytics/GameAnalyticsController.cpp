/*
 * Turns the provider calls into named events with text parameters and sends them to one sink under
 * a single SDK name. The controller keeps no state, so each call stands alone and its event goes
 * out at once.
 */
#include "services/analytics/GameAnalyticsController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/sdk/AnalyticsSink.h"
#include "services/analytics/EventText.h"

namespace NorrikLab {

BALTRIX_REGISTER_COMPONENT(GameAnalyticsController)

namespace {
constexpr const char* Sdk = "game_analytics";
}

void GameAnalyticsController::Initialize(const GameSetting&) { GameAnalyticsInitialize(); }

void GameAnalyticsController::GameAnalyticsInitialize() { Engine::AnalyticsSink::Send(Sdk, "initialize"); }

// The answer is not looked at and no earlier start is remembered, so a call after Initialize sends
// a second initialize event.
void GameAnalyticsController::GameAnalyticsATTListener(TrackingAuthorization) { GameAnalyticsInitialize(); }

// The score alone picks the status: LevelEvent(7, 0) sends Level_007 with Start and no score,
// LevelEvent(7, 250) sends Complete with score "250".
void GameAnalyticsController::LevelEvent(std::int32_t level, std::int32_t userScore) {
  Engine::AnalyticsSink::Params params = {{"progression01", LevelName(level)}, {"progression02", "Level_Progress"}};
  if (userScore <= 0) {
    params["status"] = "Start";
  } else {
    params["status"] = "Complete";
    params["score"] = std::to_string(userScore);
  }
  Engine::AnalyticsSink::Send(Sdk, "progression", params);
}

void GameAnalyticsController::AdStartTimerEvent(const std::string& placementId) {
  Engine::AnalyticsSink::Send(Sdk, "timer_start", {{"name", placementId}});
}

void GameAnalyticsController::AdPauseTimerEvent(const std::string& placementId) {
  Engine::AnalyticsSink::Send(Sdk, "timer_pause", {{"name", placementId}});
}

void GameAnalyticsController::AdResumeTimerEvent(const std::string& placementId) {
  Engine::AnalyticsSink::Send(Sdk, "timer_resume", {{"name", placementId}});
}

}  // namespace NorrikLab
