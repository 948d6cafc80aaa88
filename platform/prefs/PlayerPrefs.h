#pragma once
// The game's static-style calls on the current preference store (PrefsStore::Current(), set by
// the application or a test). Calling them with no store open is a programming error and throws
// std::logic_error.
#include "platform/prefs/PrefsStore.h"

namespace Engine {

class PlayerPrefs {
 public:
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Save();

 private:
  static PrefsStore& Store();
};

}  // namespace Engine
