#pragma once
// Places the moving tracks of a stage layout under the stage root, as the stage builder does:
// a copy of the track's template named after it, the carried obstacle or wall chain set up, the
// way-points built and the mover started. Faults of the data throw with a message naming them.
#include "data/stages/TrackData_Obstacle.h"
#include "data/stages/TrackData_Wall.h"

#include <cstdint>
#include <string_view>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Baltrix {

class TableManager;
class TrackController_Obstacle;
class TrackController_Wall;

// Lethal wall tracks and any other wall track but "Track_Wall" carry this entry of
// TableManager.Template_Objects.
inline constexpr std::size_t OtherWallTemplatePosition = 14;

TrackController_Obstacle& DeployObstacleTrack(const TrackData_Obstacle& data, const Engine::GameObject& trackTemplate,
                                              Engine::Transform& root);
TrackController_Wall& DeployWallTrack(const TrackData_Wall& data, const Engine::GameObject& trackTemplate,
                                      const Engine::GameObject& wallTemplate, Engine::Transform& root);

// The wall a wall track carries: the theme's moving wall for "Track_Wall", else the entry at
// OtherWallTemplatePosition of Template_Objects. Throws std::runtime_error when it is missing.
const Engine::GameObject& WallTemplateFor(const TableManager& tables, std::string_view trackName, std::int32_t thema);

}  // namespace Baltrix
