/*
 * Turns two JSON files into one read-only settings object. Load reads the main file, takes the
 * build target and the name of the shared file from it, and lets ReadSharedInfo fill a fresh
 * GameSettingSharedInfo from that second file. The environment is applied last, so a variable wins
 * over the file. Both files pass through ReadObject, and bad content leaves through Fail as an
 * exception, so a caller gets a setting with SharedInfo filled in or nothing.
 */
#include "services/settings/GameSetting.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace NorrikLab {
namespace {

using nlohmann::json;

// An empty `where` drops the middle part: "file: why" for a problem with the whole file, "file:
// key: why" for one entry.
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& where, const std::string& why) {
  throw std::runtime_error(file.string() + (where.empty() ? "" : ": " + where) + ": " + why);
}

json ReadObject(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) Fail(file, "", "cannot be read");
  // With exceptions turned off, bad text comes back as a discarded value, so the error can carry
  // the file's path.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) Fail(file, "", "is not valid JSON");
  if (!doc.is_object()) Fail(file, "", "must hold a JSON object");
  return doc;
}

void ReadSharedInfo(const std::filesystem::path& file, GameSettingSharedInfo& info) {
  // Maps each text key to the member it fills. A key absent from the file leaves that member's
  // default in place.
  const std::vector<std::pair<const char*, std::string*>> texts = {
      {"DefaultIcon", &info.DefaultIcon},
      {"playStoreCompanyURL", &info.playStoreCompanyURL},
      {"playStoreURL", &info.playStoreURL},
      {"itunesAppID", &info.itunesAppID},
      {"itunesURL", &info.itunesURL},
      {"appsFlyerDevKey", &info.appsFlyerDevKey},
      {"appLovinSdkKey", &info.appLovinSdkKey},
      {"appLovin_PlacementID_AOS_Reward", &info.appLovin_PlacementID_AOS_Reward},
      {"appLovin_PlacementID_AOS_Interstitial", &info.appLovin_PlacementID_AOS_Interstitial},
      {"appLovin_PlacementID_AOS_Banner", &info.appLovin_PlacementID_AOS_Banner},
      {"appLovin_PlacementID_IOS_Reward", &info.appLovin_PlacementID_IOS_Reward},
      {"appLovin_PlacementID_IOS_Interstitial", &info.appLovin_PlacementID_IOS_Interstitial},
      {"appLovin_PlacementID_IOS_Banner", &info.appLovin_PlacementID_IOS_Banner},
  };
  const json doc = ReadObject(file);
  for (const auto& [key, value] : doc.items()) {
    if (key == "getConversionData") {
      if (!value.is_boolean()) Fail(file, key, "must be true or false");
      info.getConversionData = value.get<bool>();
      continue;
    }
    // Before C++20 a lambda cannot capture a structured binding by its plain name, hence the
    // init-capture.
    auto it = std::find_if(texts.begin(), texts.end(), [&key = key](const auto& t) { return key == t.first; });
    // An unknown key stops the load, so a misspelt one cannot silently leave a default in use.
    if (it == texts.end()) Fail(file, key, "is not a setting");
    // The value itself is never quoted back: it may be an account key.
    if (!value.is_string()) Fail(file, key, "must be a string");
    *it->second = value.get<std::string>();
  }
}

// Unset and empty variables both leave `value` alone: the environment can replace a value but not
// blank it.
void Override(std::string& value, const GameSetting::Environment& env, const char* name) {
  if (std::optional<std::string> v = env(name); v && !v->empty()) value = *v;
}

}  // namespace

GameSetting::Environment GameSetting::ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
}

std::shared_ptr<const GameSetting> GameSetting::Load(const std::filesystem::path& settingsFile, const Environment& env) {
  const json doc = ReadObject(settingsFile);
  auto setting = std::make_shared<GameSetting>();
  std::string sharedName;
  for (const auto& [key, value] : doc.items()) {
    if (key == "BuildTarget") {
      // A value that is not a string becomes "", which matches neither name and fails like any
      // wrong word. Without the key, BuildTarget stays DEV.
      const std::string target = value.is_string() ? value.get<std::string>() : "";
      if (target == "DEV") setting->BuildTarget = Target::DEV;
      else if (target == "PRODUCTION") setting->BuildTarget = Target::PRODUCTION;
      else Fail(settingsFile, key, "must be \"DEV\" or \"PRODUCTION\"");
    } else if (key == "SharedInfo") {
      if (!value.is_string()) Fail(settingsFile, key, "must name a file");
      sharedName = value.get<std::string>();
    } else {
      Fail(settingsFile, key, "is not a setting");
    }
  }
  // The shared asset sits beside this one: a bare file name, never a path out of the folder.
  const std::filesystem::path shared(sharedName);
  // The name is still empty when the key was absent, so that fails here too. "Shared.json" passes
  // and "../Shared.json" has a parent path; ".." alone has none, so it needs its own test.
  if (sharedName.empty() || shared.has_parent_path() || shared == "." || shared == "..")
    Fail(settingsFile, "SharedInfo", "must name a file in the same folder");

  auto info = std::make_shared<GameSettingSharedInfo>();
  // For "a/Game.json" and "Shared.json" this gives "a/Shared.json", whatever the working
  // directory's own content.
  ReadSharedInfo(settingsFile.parent_path() / shared, *info);
  Override(info->appLovinSdkKey, env, AccountEnvironment::SdkKey);
  Override(info->appsFlyerDevKey, env, AccountEnvironment::AttributionDevKey);
  Override(info->itunesAppID, env, AccountEnvironment::AppIdentifier);
  setting->SharedInfo = std::move(info);
  return setting;
}

}  // namespace NorrikLab
