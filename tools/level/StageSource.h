#pragma once
// One stage source file as written: the theme, the legend of extra grid symbols, decorations,
// tracks and the grid rows, each remembering its line so the compiler can point at mistakes.
// Parsing checks the header lines; the grid's meaning is checked by the compiler.
#include "data/stages/MapDeployType.h"
#include "data/tables/ThemaColor.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Baltrix::Levels {

struct LegendEntry {
  MapDeployType type = MapDeployType::Land_Tile;
  std::int32_t index = 0;
  float yaw = 0;
};

struct DecoLine {
  char variant = 'A';
  Engine::Vector3 position{0, 0, 0};
  float scale = 1;
};

struct TrackLine {
  int line = 0;
  MapDeployType type = MapDeployType::Track_Saw;
  std::int32_t row = 0;
  std::int32_t obstacle = 0;
  std::int32_t walls = 0;
  float x = 0, z = 0, yaw = 0;
  std::vector<Engine::Vector3> path;
};

struct StageSource {
  std::string file;
  ThemaColor thema = ThemaColor::BLUE;
  std::map<char, LegendEntry> legend;
  std::vector<DecoLine> decos;
  std::vector<TrackLine> tracks;
  int gridLine = 0;  // line of the "grid" keyword; row r is on line gridLine + 1 + r
  std::vector<std::string> grid;
};

// Throws LevelError naming the file, line and column of the first fault.
StageSource ParseStageSource(std::string_view text, const std::string& file);

}  // namespace Baltrix::Levels
