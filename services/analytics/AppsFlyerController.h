#pragma once
// Install-attribution provider: starts the attribution SDK with the shared account values (never
// logged) and sends login, purchase and level events with their exact names and text parameters.
// With GetConversionData on at start it receives the attribution callbacks and logs each one.
#include "platform/core/Component.h"
#include "services/analytics/AnalyticsInterface.h"

#include <map>
#include <string>

namespace NorrikLab {

class AppsFlyerController : public Engine::Component, public AnalyticsInterface {
  BALTRIX_COMPONENT(AppsFlyerController)

 public:
  bool IsDebug = false;
  bool GetConversionData = false;

  void Initialize(const GameSetting& gameSetting) override;
  void LoginEvent() override;
  void LevelEvent(std::int32_t level, std::int32_t userScore) override;
  void PurchaseEvent(float revenue, float price, const std::string& currency, const std::string& content_id,
                     std::int32_t quantity, const std::string& content_type, const std::string& order_id,
                     const std::string& receipt_id) override;
  void AdStartTimerEvent(const std::string&) override {}
  void AdPauseTimerEvent(const std::string&) override {}
  void AdResumeTimerEvent(const std::string&) override {}
  void TrackingEvent(const std::string& key, const std::map<std::string, std::string>& eventValues);

  // The attribution SDK's callbacks; they arrive only for a listener registered at start.
  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);

  void Fields(Engine::FieldVisitor& v) override;
};

}  // namespace NorrikLab
