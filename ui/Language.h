#pragma once
// The interface language: the player's choice from the settings panel, kept in the profile under
// "Language", else the one the environment asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
#include "platform/core/World.h"

#include <string>

namespace Baltrix {

inline constexpr const char* kLanguageKey = "Language";

// The language the game starts in, of those with a catalogue.
std::string StartLanguage(const std::vector<std::string>& available);
// Puts the world's interface into the start language.
void ApplyStartLanguage(Engine::World& world);
// The settings panel's switch: the next language, at once and kept in the profile.
void SwitchToNextLanguage(Engine::World& world);

}  // namespace Baltrix
