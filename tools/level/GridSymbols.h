#pragma once
// The built-in symbols of a stage grid. Frame walls ('=' along x, 'I' along z) join with their
// neighbours of the same symbol into one long piece, and they and corners ('+') stand on no floor;
// every other piece stands on a floor tile, and a space is a hole.
#include "data/stages/MapDeployType.h"

#include <optional>

namespace Baltrix::Levels {

enum class Shape { Single, RunX, RunZ, Corner, EndPoint, FloorOnly };

struct GridSymbol {
  char symbol;
  MapDeployType type;
  float yaw;
  Shape shape;
};

// nullopt for a space (a hole) and for symbols a legend must define.
std::optional<GridSymbol> BuiltInSymbol(char symbol);
bool IsBuiltInSymbol(char symbol);
// Symbols walls join through: corners and end points look for these around them.
bool IsWallSymbol(char symbol);

}  // namespace Baltrix::Levels
