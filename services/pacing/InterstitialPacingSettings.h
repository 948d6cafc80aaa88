#pragma once
// The interstitial schedule of the game, kept in assets/settings/InterstitialPacing.json:
// {"ProjectKey": text, "AdsType": "Stage"|"Time", "DataList": [{"Day", "FreeCnt", "IntervalStage",
// "IntervalTime"}...]}. Every key is required and unknown keys are refused, so a typo never
// passes as a default; errors name the file and the place.
#include "services/pacing/NorrikInterstitialAdsController.h"

#include <filesystem>

namespace Engine {
class World;
}

struct InterstitialPacingSettings {
  std::string ProjectKey;
  NorrikInterstitialAdsController::eAdsType AdsType = NorrikInterstitialAdsController::eAdsType::Stage;
  std::vector<NorrikInterstitialAdsController::AdsData> DataList;

  // Throws std::runtime_error naming the file and the field.
  static InterstitialPacingSettings Load(const std::filesystem::path& file);

  // Makes the controller on a new object of its name with this schedule, so that it reads its
  // counters with the schedule in place.
  NorrikInterstitialAdsController& AddController(Engine::World& world) const;
};
