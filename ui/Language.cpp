/*
 * Picks the interface language and hands it to the world's Localization service, with a stored
 * choice going before the environment's. A switch by the player goes through the service first and
 * reaches the preferences only if the service accepts it.
 */
#include "ui/Language.h"

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Localization.h"

#include <algorithm>
#include <cstdlib>

namespace Baltrix {

std::string StartLanguage(const std::vector<std::string>& available) {
  const std::string stored = Engine::PlayerPrefs::GetString(kLanguageKey);
  if (std::find(available.begin(), available.end(), stored) != available.end()) return stored;
  // The stored value is left as it is, so this warning returns at each start until a switch stores
  // another language.
  if (!stored.empty()) Engine::Debug::LogWarning("the stored language \"" + stored + "\" has no catalogue: the environment's is used");
  return Engine::LanguageFromEnvironment([](const char* name) { return std::getenv(name); }, available);
}

void ApplyStartLanguage(Engine::World& world) {
  auto& words = world.Service<Engine::Localization>();
  words.SetLanguage(StartLanguage(words.Languages()));
}

void SwitchToNextLanguage(Engine::World& world) {
  auto& words = world.Service<Engine::Localization>();
  if (!words.SetLanguage(words.NextLanguage())) return;
  Engine::PlayerPrefs::SetString(kLanguageKey, words.language());
  if (!Engine::PlayerPrefs::Save()) Engine::Debug::LogError("the language could not be saved in the profile");
}

}  // namespace Baltrix
