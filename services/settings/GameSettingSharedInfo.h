#pragma once
// The values every build of the game shares: store links, attribution and ad account values and
// the ad placement identifiers. Read-only once loaded; an empty placement means "not configured".
#include <string>

namespace NorrikLab {

struct GameSettingSharedInfo {
  std::string DefaultIcon;  // texture name; nothing reads it
  std::string playStoreCompanyURL = "https://play.google.com/store/search?q=%22NorrikLab%22";
  std::string playStoreURL;
  std::string itunesAppID;
  std::string itunesURL;
  std::string appsFlyerDevKey;
  bool getConversionData = false;
  std::string appLovinSdkKey;
  std::string appLovin_PlacementID_AOS_Reward = "Rewarded_Android";
  std::string appLovin_PlacementID_AOS_Interstitial = "Interstitial_Android";
  std::string appLovin_PlacementID_AOS_Banner = "Banner_Android";
  std::string appLovin_PlacementID_IOS_Reward = "Rewarded_IOS";
  std::string appLovin_PlacementID_IOS_Interstitial = "Interstitial_IOS";
  std::string appLovin_PlacementID_IOS_Banner = "Banner_IOS";
};

}  // namespace NorrikLab
