#pragma once
// What every analytics provider on the analytics manager's object answers to. The manager starts
// each with the settings asset and forwards level and ad-timer events to all in turn.
#include <cstdint>
#include <string>

namespace NorrikLab {

class GameSetting;

class AnalyticsInterface {
 public:
  virtual ~AnalyticsInterface() = default;
  virtual void Initialize(const GameSetting& gameSetting) = 0;
  virtual void LoginEvent() = 0;
  virtual void LevelEvent(std::int32_t level, std::int32_t userScore) = 0;
  virtual void PurchaseEvent(float revenue, float price, const std::string& currency, const std::string& content_id,
                             std::int32_t quantity, const std::string& content_type, const std::string& order_id,
                             const std::string& receipt_id) = 0;
  virtual void AdStartTimerEvent(const std::string& placementId) = 0;
  virtual void AdPauseTimerEvent(const std::string& placementId) = 0;
  virtual void AdResumeTimerEvent(const std::string& placementId) = 0;
};

}  // namespace NorrikLab
