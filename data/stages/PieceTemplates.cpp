/*
 * Holds the fixed table that links each drawable kind to its template name and layout list, and
 * builds the names of decoration cubes, which have no kind of their own.
 */
#include "data/stages/PieceTemplates.h"

#include <array>

namespace Baltrix {

namespace {

using enum MapDeployType;
// An entry's position must equal its enum value, because FindPieceTemplate indexes by it:
// Land_Tile is 1, and entry 1 is "Floor_Tile". A new kind needs the array size raised as well;
// entries missing at the end would still compile, as blank ones.
constexpr std::array<PieceTemplate, 19> kPieces = {{
    {Block_Break, "Block_Break", PieceList::Object},
    {Land_Tile, "Floor_Tile", PieceList::Object},
    {Pause_Panel, "Pause_Eventer", PieceList::Object},
    {Speed_Platform, "Speed_Platform", PieceList::Object},
    {Wall_Corner, "Wall_Corner", PieceList::Object},
    {Wall_EndPoint, "Wall_EndPoint", PieceList::Object},
    {Wall_Straight, "Wall_Straight", PieceList::Object},
    {Turret_Bullet, "Turret_Bullet", PieceList::Obstacle},
    {Turret_Laser, "Turret_Laser", PieceList::Obstacle},
    {Track_Saw, "Track_Saw", PieceList::TrackObstacle},
    {Track_Bullet, "Track_Bullet", PieceList::TrackObstacle},
    {Track_Laser, "Track_Laser", PieceList::TrackObstacle},
    {Track_DeadWall, "Track_DeadWall", PieceList::TrackWall},
    {Track_Wall, "Track_Wall", PieceList::TrackWall},
    {DeadWall, "DeadWall", PieceList::Obstacle},
    {Gold, "Gold", PieceList::Obstacle},
    {StartPoint, "Start_Point", PieceList::Object},
    {FinishPoint, "Finish_Point", PieceList::Object},
    {Obstacle_Bomb, "Obstacle_Bomb", PieceList::Obstacle},
}};

}  // namespace

std::span<const PieceTemplate> PieceTemplates() { return kPieces; }

// Remover is -1 and fails the lower bound; values past the last entry also give nullptr.
const PieceTemplate* FindPieceTemplate(MapDeployType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(kPieces.size()) ? &kPieces[static_cast<std::size_t>(i)] : nullptr;
}

std::string DecoCubeTemplateName(char variant, ThemaColor thema) {
  // The null pointer only selects the enum by its type. A value without an entry yields a name
  // that ends in the underscore.
  const Engine::EnumEntry* entry = EnumInfoOf(static_cast<ThemaColor*>(nullptr)).Find(static_cast<int>(thema));
  // SetNameFromPiece in ObjectData.cpp recognises cubes by this same prefix and its own list of
  // variants and colours, so the two must change together.
  return "[D75]Deco_Cube_" + std::string(1, variant) + "_" + std::string(entry ? entry->name : "");
}

}  // namespace Baltrix
