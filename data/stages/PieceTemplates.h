#pragma once
// The authoring palette: for each kind of piece, the template a layout names and the layout list
// it goes into. TableManager.Template_Objects lists the templates in this order (DeadWall, the
// wall of lethal wall tracks, at position 14), followed by the eight decoration cubes.
#include "data/stages/MapDeployType.h"
#include "data/tables/ThemaColor.h"

#include <span>
#include <string>
#include <string_view>

namespace Baltrix {

enum class PieceList { Object, Obstacle, TrackObstacle, TrackWall };

struct PieceTemplate {
  MapDeployType type;
  std::string_view name;
  PieceList list;
};

// Every kind but Remover, in MapDeployType order.
std::span<const PieceTemplate> PieceTemplates();
// nullptr for Remover.
const PieceTemplate* FindPieceTemplate(MapDeployType type);
// "[D75]Deco_Cube_A_BLUE" and the like; `variant` is 'A' or 'B'.
std::string DecoCubeTemplateName(char variant, ThemaColor thema);

}  // namespace Baltrix
