#pragma once
// The engine tags of the play field's pieces, which tell apart what the ball, its explosion, the
// bullets and the bombs touch. Walls are told by their layer instead (PlayerController::WallLayer).
#include <string_view>

namespace Baltrix::Tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Pause = "Pause";
inline constexpr std::string_view Speed = "Speed";
inline constexpr std::string_view Destination = "Destination";
inline constexpr std::string_view Gold = "Gold";
inline constexpr std::string_view Turret = "Turret";
inline constexpr std::string_view BreakWall = "Break_Wall";
inline constexpr std::string_view ObstacleBomb = "Obstacle_Bomb";
inline constexpr std::string_view DeadWall = "Dead_Wall";
inline constexpr std::string_view Bullet = "Bullet";

}  // namespace Baltrix::Tags
