#pragma once
// The per-build settings asset: build target and the shared account values it points to.
// Load() reads assets/settings/GameSetting.json and the shared file it names; the three account
// values may be overridden from the environment (see AccountEnvironment). Errors name the file
// and the field, never an account value.
#include "services/settings/GameSettingSharedInfo.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NorrikLab {

class GameSetting {
 public:
  enum class Target { DEV = 1, PRODUCTION = 10 };
  enum class OSType { AOS = 0, IOS = 1 };
  // Per-language links, declared for later builds; no field holds them yet.
  struct TOS {
    std::string language, url;
  };
  struct CS {
    std::string language, email;
  };
  struct PageURL {
    std::string language, url;
    bool isUse = true;
  };

  Target BuildTarget = Target::DEV;
  std::shared_ptr<const GameSettingSharedInfo> SharedInfo;

  std::string StoreURL() const { return SharedInfo ? SharedInfo->playStoreURL : std::string(); }

  // Reads an environment variable; empty or missing means "keep the file's value".
  using Environment = std::function<std::optional<std::string>(const char* name)>;
  static Environment ProcessEnvironment();

  // Throws std::runtime_error naming the file and JSON field when a file is missing or malformed.
  static std::shared_ptr<const GameSetting> Load(const std::filesystem::path& settingsFile,
                                                 const Environment& env = ProcessEnvironment());
};

// Environment variables that override the account values of the settings files.
struct AccountEnvironment {
  static constexpr const char* SdkKey = "BALTRIX_APPLOVIN_SDK_KEY";
  static constexpr const char* AttributionDevKey = "BALTRIX_APPSFLYER_DEV_KEY";
  static constexpr const char* AppIdentifier = "BALTRIX_APP_ID";
  // All three, for the helper programs the game starts, which must not inherit them.
  static std::vector<std::string> Names() { return {SdkKey, AttributionDevKey, AppIdentifier}; }
};

}  // namespace NorrikLab
