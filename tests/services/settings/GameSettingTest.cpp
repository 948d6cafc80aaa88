// The settings assets: the shipped files load with their placeholders and default placements,
// the environment overrides the three account values, bad files fail naming file and field, and
// no account value ever reaches the log or the analytics lines.
#include "tests/services/ServiceTestWorld.h"
#include "platform/core/GameObject.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerController.h"
#include "services/settings/GameSetting.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace NorrikLab {
namespace {

// Loads settings through GameSetting::Load, which reads a main file, follows its SharedInfo name
// to a second file in the same folder, and then lets environment values replace the account
// fields. Tests write both files into a temporary folder with Write, or read the shipped ones, and
// pass a made-up environment from Env. One test goes on to start analytics with the loaded
// settings and searches all the text that was produced for the account values.
class GameSettingTest : public ServiceTestWorld {
 protected:
  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // path is returned. Writing the same name again replaces the earlier content.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
  // Stands in for the process environment, so variables set on the machine cannot change a result.
  // The map is captured by value because the function outlives the argument. A name not in the map
  // gives nullopt, which differs from a name mapped to an empty string.
  static GameSetting::Environment Env(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
      auto it = values.find(name);
      return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
  }
};

TEST_F(GameSettingTest, ShippedFilesCarryPlaceholdersAndDefaultPlacements) {
  const char* assets = std::getenv("BALTRIX_ASSETS");
  // Without the variable, the path is relative to the working directory.
  const std::filesystem::path file = std::filesystem::path(assets ? assets : "assets") / "settings" / "GameSetting.json";
  const auto setting = GameSetting::Load(file, Env({}));
  const GameSettingSharedInfo& info = *setting->SharedInfo;
  EXPECT_EQ(setting->BuildTarget, GameSetting::Target::DEV);
  for (const std::string* account : {&info.appLovinSdkKey, &info.appsFlyerDevKey, &info.itunesAppID})
    EXPECT_EQ(account->rfind("PLACEHOLDER-", 0), 0u) << *account;
  // A default-constructed object supplies the expected interstitial placement, so this check
  // follows the default in the code instead of repeating its text.
  const GameSettingSharedInfo defaults;
  EXPECT_EQ(info.appLovin_PlacementID_AOS_Reward, "Rewarded_Android");
  EXPECT_EQ(info.appLovin_PlacementID_AOS_Interstitial, defaults.appLovin_PlacementID_AOS_Interstitial);
  EXPECT_EQ(info.appLovin_PlacementID_AOS_Banner, "Banner_Android");
  EXPECT_EQ(info.appLovin_PlacementID_IOS_Banner, "Banner_IOS");
  EXPECT_EQ(setting->StoreURL().rfind("https://", 0), 0u);
}

TEST_F(GameSettingTest, EnvironmentOverridesAccountValuesAndSecretsAreNeverWritten) {
  Write("Shared.json", R"({"appLovinSdkKey":"file-sdk","appsFlyerDevKey":"file-dev","itunesAppID":"file-app",
                          "appLovin_PlacementID_AOS_Interstitial":""})");
  const auto file = Write("GameSetting.json", R"({"BuildTarget":"PRODUCTION","SharedInfo":"Shared.json"})");
  struct Case {
    std::map<std::string, std::string> env;
    const char *sdk, *dev, *app;
  };
  // An empty variable counts as not set: in the second case the attribution key is mapped to ""
  // and the value from the file, file-dev, remains. Each variable replaces its own field and
  // leaves the others as the file has them.
  const Case cases[] = {
      {{}, "file-sdk", "file-dev", "file-app"},
      {{{AccountEnvironment::SdkKey, "SECRET-SDK"}, {AccountEnvironment::AttributionDevKey, ""}}, "SECRET-SDK", "file-dev", "file-app"},
      {{{AccountEnvironment::AttributionDevKey, "SECRET-DEV"}, {AccountEnvironment::AppIdentifier, "SECRET-APP"}}, "file-sdk", "SECRET-DEV", "SECRET-APP"},
  };
  for (const Case& c : cases) {
    const auto setting = GameSetting::Load(file, Env(c.env));
    EXPECT_EQ(setting->BuildTarget, GameSetting::Target::PRODUCTION);
    EXPECT_EQ(setting->SharedInfo->appLovinSdkKey, c.sdk);
    EXPECT_EQ(setting->SharedInfo->appsFlyerDevKey, c.dev);
    EXPECT_EQ(setting->SharedInfo->itunesAppID, c.app);
    EXPECT_EQ(setting->SharedInfo->appLovin_PlacementID_AOS_Interstitial, "") << "an empty placement stays empty";
  }

  // The attribution start with real-looking values leaves no trace of them.
  AnalyticsManager::ResetForTests();
  // The manager gets its settings before the step that starts the provider. Debug is switched on,
  // so the search below also covers a start in debug mode.
  Engine::GameObject& go = world.CreateGameObject("Analytics");
  go.AddComponent<AppsFlyerController>().IsDebug = true;
  go.AddComponent<AnalyticsManager>().kGameSetting = GameSetting::Load(file, Env({{AccountEnvironment::SdkKey, "SECRET-SDK"},
                                                                                  {AccountEnvironment::AttributionDevKey, "SECRET-DEV"},
                                                                                  {AccountEnvironment::AppIdentifier, "SECRET-APP"}}));
  world.Step(1.0f / 60);
  std::vector<std::string> written = LogTexts();
  for (const std::string& line : AnalyticsLines()) written.push_back(line);
  // Without at least one analytics line the search would pass without having tested a start.
  ASSERT_FALSE(AnalyticsLines().empty());
  // The shared prefix SECRET finds any of the three environment values. The two file values are
  // searched for as well, since they were overridden and should not surface either.
  for (const std::string& line : written)
    for (const char* secret : {"SECRET", "file-dev", "file-app"}) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  AnalyticsManager::ResetForTests();
}

TEST_F(GameSettingTest, BadFilesFailNamingFileAndFieldButNotTheValue) {
  struct Case {
    // The text of G.json; shared is the text of S.json, and mentions is a part the error message
    // must contain.
    const char* setting;
    const char* shared;
    const char* mentions;
  };
  // S.json exists in every case, so "../S.json" is refused for its path and "missing.json" is the
  // one name that leads to no file. Two cases put SECRET into the bad content, once under a
  // misspelled key and once in a string that is cut off, to show that the message leaves the value
  // out.
  const Case cases[] = {
      {R"({"SharedInfo":"S.json"})", R"({"appLovinSdkKey": 12345678})", "S.json: appLovinSdkKey: must be a string"},
      {R"({"SharedInfo":"S.json"})", R"({"appLovinSdkKeyy":"SECRET-TYPO"})", "appLovinSdkKeyy: is not a setting"},
      {R"({"SharedInfo":"S.json"})", R"({"getConversionData":"yes"})", "getConversionData: must be true or false"},
      {R"({"SharedInfo":"S.json"})", R"({"appLovinSdkKey":"SECRET)", "S.json: is not valid JSON"},
      {R"({"SharedInfo":"../S.json"})", "{}", "SharedInfo: must name a file in the same folder"},
      {R"({"SharedInfo":"missing.json"})", "{}", "missing.json: cannot be read"},
      {R"({"BuildTarget":"TEST","SharedInfo":"S.json"})", "{}", "BuildTarget: must be"},
      {R"([1,2])", "{}", "G.json: must hold a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mentions);
    Write("S.json", c.shared);
    const auto file = Write("G.json", c.setting);
    try {
      GameSetting::Load(file, Env({}));
      // Records the failure and lets the remaining cases run.
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
      // A parser message that quotes the text it stopped at would fail here.
      EXPECT_EQ(std::string(e.what()).find("SECRET"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace NorrikLab
