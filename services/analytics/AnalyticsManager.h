#pragma once
// Starts every analytics provider found on its own object (in the object's component order) with
// the settings asset at its first start step, and forwards level and ad-timer events to each.
// Providers must sit on the manager's object when it is created.
#include "foundation/singleton/NorrikLab/MonoSingleton.h"
#include "services/analytics/AnalyticsInterface.h"
#include "services/settings/GameSetting.h"

#include <memory>
#include <vector>

namespace NorrikLab {

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
  BALTRIX_COMPONENT_NS(NorrikLab, AnalyticsManager)

 public:
  std::shared_ptr<const GameSetting> kGameSetting;  // not a field: handed over in code
  std::vector<AnalyticsInterface*> AnalyticsInterfaces;  // not a field: the running SDKs

  void Start() override;
  void LevelEvent(std::int32_t level, std::int32_t userScore);
  void AdStartTimerEvent(const std::string& placementId);
  void AdPauseTimerEvent(const std::string& placementId);
  void AdResumeTimerEvent(const std::string& placementId);

  void Methods(Engine::MethodVisitor& m) override;

 protected:
  void OnSingletonAwake() override;
};

}  // namespace NorrikLab
