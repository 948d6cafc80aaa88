/*
 * Collects the analytics providers among its object's components, starts them with the settings,
 * and repeats level and ad-timer events to each. OnSingletonAwake has to run before Start, which
 * walks the list it fills.
 */
#include "services/analytics/AnalyticsManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Methods.h"

namespace NorrikLab {

BALTRIX_REGISTER_COMPONENT(AnalyticsManager)

void AnalyticsManager::OnSingletonAwake() {
  // Cleared first, so that a repeated call does not list a provider twice.
  AnalyticsInterfaces.clear();
  // The cast gives null for components that are not providers. The list borrows its pointers and
  // must not delete them.
  for (const auto& c : gameObject().components())
    if (auto* provider = dynamic_cast<AnalyticsInterface*>(c.get())) AnalyticsInterfaces.push_back(provider);
}

void AnalyticsManager::Start() {
  // Without settings no provider is initialized, yet later events are still forwarded to them.
  if (!kGameSetting) {
    Engine::Debug::LogError("AnalyticsManager에 GameSetting.asset이 등록되어 있지 않습니다.");
    return;
  }
  for (AnalyticsInterface* provider : AnalyticsInterfaces) provider->Initialize(*kGameSetting);
}

void AnalyticsManager::LevelEvent(std::int32_t level, std::int32_t userScore) {
  for (AnalyticsInterface* provider : AnalyticsInterfaces) provider->LevelEvent(level, userScore);
}

void AnalyticsManager::AdStartTimerEvent(const std::string& placementId) {
  for (AnalyticsInterface* provider : AnalyticsInterfaces) provider->AdStartTimerEvent(placementId);
}

void AnalyticsManager::AdPauseTimerEvent(const std::string& placementId) {
  for (AnalyticsInterface* provider : AnalyticsInterfaces) provider->AdPauseTimerEvent(placementId);
}

void AnalyticsManager::AdResumeTimerEvent(const std::string& placementId) {
  for (AnalyticsInterface* provider : AnalyticsInterfaces) provider->AdResumeTimerEvent(placementId);
}

// LevelEvent is not among the methods offered by name.
void AnalyticsManager::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "AdStartTimerEvent", &AnalyticsManager::AdStartTimerEvent);
  Engine::Method(m, "AdPauseTimerEvent", &AnalyticsManager::AdPauseTimerEvent);
  Engine::Method(m, "AdResumeTimerEvent", &AnalyticsManager::AdResumeTimerEvent);
}

}  // namespace NorrikLab
