#pragma once
// Whether an interstitial may be shown after a won stage. Each access day (a day on which the game
// was started) begins with FreeCnt free questions; then Stage mode says yes every IntervalStage-th
// question and Time mode whenever more than IntervalTime real seconds passed since its last yes.
// Every question counts as one play. The counters live in the preference store under keys built
// from ProjectKey when the controller is created, so its schedule must be set before it wakes.
#include "foundation/singleton/MonoSingletonDontDestory.h"
#include "platform/core/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

class NorrikInterstitialAdsController : public MonoSingletonDontDestory<NorrikInterstitialAdsController> {
  BALTRIX_COMPONENT(NorrikInterstitialAdsController)

 public:
  enum class eAdsType : std::int32_t { Stage = 0, Time = 1 };

  struct AdsData {
    std::int32_t Day = 0;
    std::int32_t FreeCnt = 0;
    std::int32_t IntervalStage = 0;
    float IntervalTime = 0;  // seconds
    void Fields(Engine::FieldVisitor& v);
  };

  std::string ProjectKey;
  eAdsType AdsType = eAdsType::Stage;
  // The entry in force is the last one whose Day the access-day count has reached.
  std::vector<AdsData> DataList;
  AdsData CurrData;
  std::string PfKeyLastAdsViewDateTime, PfKeyLastAccessDate, PfKeyAccessDayCount, PfKeyRemainPlayCountForAds;

  // Virtual so that another pacing rule can stand in for this one.
  virtual bool IsInterstitialAds();
  void OnAccessGame();

  void Awake() override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  bool TimeIntervalPassed();
};

BALTRIX_ENUM(NorrikInterstitialAdsController::eAdsType, {0, "Stage"}, {1, "Time"})
