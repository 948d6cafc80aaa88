#include "services/analytics/FacebookAnalyticsController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/sdk/AnalyticsSink.h"

namespace NorrikLab {

BALTRIX_REGISTER_COMPONENT(FacebookAnalyticsController)

namespace {
void ActivateApp() { Engine::AnalyticsSink::Send("social_network", "fb_mobile_activate_app"); }
}  // namespace

// The stand-in SDK is ready at once and answers its completion callback before Init returns.
void FacebookAnalyticsController::Awake() {
  initialized_ = true;
  InitCallback();
}

void FacebookAnalyticsController::InitCallback() {
  if (initialized_) ActivateApp();
}

void FacebookAnalyticsController::OnApplicationPause(bool paused) {
  if (!paused && initialized_) ActivateApp();
}

}  // namespace NorrikLab
