#pragma once
// The kinds of pieces a stage source is drawn with. The game itself identifies pieces by template
// name; this is the palette of the authoring side.
#include "platform/core/FieldVisitor.h"

#include <cstdint>

namespace Baltrix {

enum class MapDeployType : std::int32_t {
  Remover = -1,
  Block_Break = 0,
  Land_Tile = 1,
  Pause_Panel = 2,
  Speed_Platform = 3,
  Wall_Corner = 4,
  Wall_EndPoint = 5,
  Wall_Straight = 6,
  Turret_Bullet = 7,
  Turret_Laser = 8,
  Track_Saw = 9,
  Track_Bullet = 10,
  Track_Laser = 11,
  Track_DeadWall = 12,
  Track_Wall = 13,
  DeadWall = 14,
  Gold = 15,
  StartPoint = 16,
  FinishPoint = 17,
  Obstacle_Bomb = 18,
};
BALTRIX_ENUM(MapDeployType, {-1, "Remover"}, {0, "Block_Break"}, {1, "Land_Tile"}, {2, "Pause_Panel"},
             {3, "Speed_Platform"}, {4, "Wall_Corner"}, {5, "Wall_EndPoint"}, {6, "Wall_Straight"},
             {7, "Turret_Bullet"}, {8, "Turret_Laser"}, {9, "Track_Saw"}, {10, "Track_Bullet"}, {11, "Track_Laser"},
             {12, "Track_DeadWall"}, {13, "Track_Wall"}, {14, "DeadWall"}, {15, "Gold"}, {16, "StartPoint"},
             {17, "FinishPoint"}, {18, "Obstacle_Bomb"})

}  // namespace Baltrix
