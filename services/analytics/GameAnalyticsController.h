#pragma once
// Game-analytics provider: progression events per level ("Level_007" / "Level_Progress", Start
// without a score, Complete with it) and the ad timers by placement. This build is never iOS, so
// Initialize starts the SDK; the tracking-authorisation answer starts it too, whatever it is.
#include "platform/core/Component.h"
#include "services/analytics/AnalyticsInterface.h"

namespace NorrikLab {

class GameAnalyticsController : public Engine::Component, public AnalyticsInterface {
  BALTRIX_COMPONENT(GameAnalyticsController)

 public:
  enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

  void Initialize(const GameSetting& gameSetting) override;
  void LoginEvent() override {}
  void LevelEvent(std::int32_t level, std::int32_t userScore) override;
  void PurchaseEvent(float, float, const std::string&, const std::string&, std::int32_t, const std::string&,
                     const std::string&, const std::string&) override {}
  void AdStartTimerEvent(const std::string& placementId) override;
  void AdPauseTimerEvent(const std::string& placementId) override;
  void AdResumeTimerEvent(const std::string& placementId) override;

  void GameAnalyticsInitialize();
  void GameAnalyticsATTListener(TrackingAuthorization outcome);
};

}  // namespace NorrikLab
