#pragma once
// Whether an interstitial may be shown after a won stage. Every question counts as one play.
// With no advertisement network on this platform none is ever due, so the answer is always no
// and nothing is counted or stored. One per run, kept across scene loads.
#include "foundation/singleton/MonoSingletonDontDestory.h"

class NorrikInterstitialAdsController : public MonoSingletonDontDestory<NorrikInterstitialAdsController> {
  BALTRIX_COMPONENT(NorrikInterstitialAdsController)

 public:
  // Virtual so that another pacing rule can stand in for this one.
  virtual bool IsInterstitialAds();

  void Methods(Engine::MethodVisitor& m) override;
};
