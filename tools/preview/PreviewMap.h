#pragma once
// The title's preview map of a theme: a shipped stage built by the game itself, headless, and
// kept as a still picture, one scene object of only transforms, mesh filters and mesh renderers
// (no colliders, scripts, effects or ball), rooted at "SampleMap_<THEME>" where the title's
// preview group expects that theme (x = -40 per theme, so the slide to theme t shows it).
#include "data/stages/MapDeployInfo.h"
#include "data/tables/ThemaColor.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Baltrix::Levels {

class SolverGame;

// The stage a theme's preview shows: of the theme's first chapter (its first five layouts), the
// last one whose middle, where the title's and the shop's ball stands, holds nothing standing;
// the chapter's last one when none is clear. Throws std::invalid_argument when no layout has the
// theme.
int PreviewStage(const MapDeployInfo& layouts, ThemaColor thema);

// "SampleMap_BLUE" and so on.
std::string PreviewName(ThemaColor thema);

// Builds `thema`'s preview stage in `game` and returns its still picture. Throws
// std::runtime_error when the stage cannot be built or holds a merged mesh that is not made of
// upright boxes.
nlohmann::ordered_json BuildPreviewMap(SolverGame& game, ThemaColor thema);

// The preview file's text, as shipped in assets/scene/previews.
std::string PreviewMapText(SolverGame& game, ThemaColor thema);

}  // namespace Baltrix::Levels
