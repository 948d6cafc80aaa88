/*
 * Keeps the built-in grid symbols in one table and answers questions about them by searching it,
 * so a new symbol needs a new row and the matching array size.
 */
#include "tools/level/GridSymbols.h"

#include <array>

namespace Baltrix::Levels {

namespace {

using enum MapDeployType;
// One piece type may have several symbols: '=' and '-' are both straight walls, but '=' merges
// into runs while '-' stays a single piece.
constexpr std::array<GridSymbol, 18> kSymbols = {{
    {'.', Land_Tile, 0, Shape::FloorOnly},
    {'=', Wall_Straight, 0, Shape::RunX},
    {'I', Wall_Straight, 90, Shape::RunZ},
    {'-', Wall_Straight, 0, Shape::Single},
    {'|', Wall_Straight, 90, Shape::Single},
    {'+', Wall_Corner, 0, Shape::Corner},
    {'o', Wall_EndPoint, 0, Shape::EndPoint},
    {'#', Block_Break, 0, Shape::Single},
    {'X', DeadWall, 0, Shape::Single},
    {'P', Pause_Panel, 0, Shape::Single},
    {'$', Gold, 0, Shape::Single},
    {'B', Obstacle_Bomb, 0, Shape::Single},
    {'S', StartPoint, 0, Shape::Single},
    {'F', FinishPoint, 0, Shape::Single},
    {'^', Speed_Platform, 0, Shape::Single},
    {'>', Speed_Platform, 90, Shape::Single},
    {'v', Speed_Platform, 180, Shape::Single},
    {'<', Speed_Platform, 270, Shape::Single},
}};

}  // namespace

std::optional<GridSymbol> BuiltInSymbol(char symbol) {
  for (const GridSymbol& s : kSymbols)
    if (s.symbol == symbol) return s;
  return std::nullopt;
}

bool IsBuiltInSymbol(char symbol) { return symbol == ' ' || BuiltInSymbol(symbol).has_value(); }

// Goes by type, so the single walls '-' and '|' count too, while the DeadWall 'X' does not.
bool IsWallSymbol(char symbol) {
  const auto s = BuiltInSymbol(symbol);
  return s && (s->type == Wall_Straight || s->type == Wall_Corner || s->type == Wall_EndPoint);
}

}  // namespace Baltrix::Levels
