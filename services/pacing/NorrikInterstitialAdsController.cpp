#include "services/pacing/NorrikInterstitialAdsController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Methods.h"

BALTRIX_REGISTER_COMPONENT(NorrikInterstitialAdsController)

bool NorrikInterstitialAdsController::IsInterstitialAds() { return false; }

void NorrikInterstitialAdsController::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "IsInterstitialAds", &NorrikInterstitialAdsController::IsInterstitialAds);
}
