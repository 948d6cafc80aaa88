/*
 * Works out the theme in sight on each update and leaves at most that theme's palette active;
 * without a game manager the theme is 0.
 */
#include "flow/ThemePalettes.h"

#include "flow/GameManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(ThemePalettes)

int ThemePalettes::CurrentTheme() {
  const GameManager* game = GameManager::Instance();
  if (!game) return 0;
  return game->CurrentStageData ? static_cast<int>(game->CurrentStageData->THEMA) : game->SelectedThema;
}

void ThemePalettes::Update() {
  const int theme = CurrentTheme();
  const int shown = theme >= 0 && theme < static_cast<int>(Palettes.size()) ? theme : 0;
  // SetActive is called only where the state differs, so a frame without a theme change switches
  // nothing. Empty entries are skipped.
  for (int i = 0; i < static_cast<int>(Palettes.size()); ++i)
    if (Palettes[static_cast<std::size_t>(i)] && Palettes[static_cast<std::size_t>(i)]->activeSelf() != (i == shown))
      Palettes[static_cast<std::size_t>(i)]->SetActive(i == shown);
}

void ThemePalettes::Fields(Engine::FieldVisitor& v) { BALTRIX_FIELD(v, Palettes); }

}  // namespace Baltrix
