/*
 * Turns parsed stage sources into the game's deploy data. CompileStageFiles numbers the files from
 * 1 in the order given and passes each to CompileStage, which lays the floors, sends the cells
 * through PlaceCell into the lists of Compiled, and then joins those lists with the decorations
 * and tracks. Grid is the shared view of the text: it maps cells to world positions and to places
 * in the source file. Anything wrong in the grid throws a LevelError that points at its cell or at
 * the grid's heading line.
 */
#include "tools/level/StageCompiler.h"

#include "data/load/TextFile.h"
#include "data/stages/PieceTemplates.h"
#include "tools/level/GridSymbols.h"
#include "tools/level/LevelError.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Baltrix::Levels {

namespace {

using enum MapDeployType;

// The grid with its world frame: the middle cell sits at the stage origin, rows run from far
// (largest z) to near, columns from left to right.
class Grid {
 public:
  // The longest row sets the width; shorter rows read as holes on their right. Only a reference is
  // kept, so the source must outlive the grid.
  explicit Grid(const StageSource& s) : s_(s) {
    for (const std::string& row : s.grid) width_ = std::max(width_, static_cast<int>(row.size()));
  }
  int rows() const { return static_cast<int>(s_.grid.size()); }
  int columns() const { return width_; }
  // Outside the grid everything is a hole, so neighbour checks and run scans need no bounds and
  // stop at the border by themselves.
  char At(int r, int c) const {
    if (r < 0 || r >= rows() || c < 0) return ' ';
    const std::string& row = s_.grid[static_cast<std::size_t>(r)];
    return c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)] : ' ';
  }
  // Five columns lie at -2 to 2, four at -1.5 to 1.5. The argument is a float so that the middle
  // of a run can fall between two cells.
  float X(float c) const { return c - (width_ - 1) * 0.5f; }
  float Z(float r) const { return (rows() - 1) * 0.5f - r; }
  int Line(int r) const { return s_.gridLine + 1 + r; }
  [[noreturn]] void Fail(int r, int c, const std::string& what) const {
    throw LevelError(s_.file, Line(r), c + 1, what);
  }

 private:
  const StageSource& s_;
  int width_ = 0;
};

struct Placed {
  ObjectData piece;
  float order = 0;  // frame pieces are listed clockwise from the top-left
};

// Corners and end points turn to meet the walls beside them.
float JoinYaw(const Grid& g, int r, int c, Shape shape) {
  const bool n = IsWallSymbol(g.At(r - 1, c)), s = IsWallSymbol(g.At(r + 1, c));
  const bool w = IsWallSymbol(g.At(r, c - 1)), e = IsWallSymbol(g.At(r, c + 1));
  const int count = n + s + w + e;
  if (shape == Shape::EndPoint) {
    if (count != 1) g.Fail(r, c, "a wall end point ('o') needs exactly one wall beside it");
    // The yaw follows the side the wall is on: 0 for left, 90 for above, 180 for right, 270 for
    // below.
    return w ? 0.0f : n ? 90.0f : e ? 180.0f : 270.0f;
  }
  if (count != 2 || (n && s) || (w && e)) g.Fail(r, c, "a corner ('+') must join two walls at a right angle");
  // With opposite pairs refused above, four pairs are left, and the last value stands for above
  // and right.
  return e && s ? 0.0f : w && s ? 90.0f : w && n ? 180.0f : 270.0f;
}

// Clockwise angle around the grid's middle, from the direction of its top-left cell.
float Bearing(const Grid& g, Engine::Vector3 p) {
  // With x before z, the angle is 0 towards the far side and grows towards +x. In a 5 by 5 grid
  // the top-left cell is at -45, so the middle of the right side gets 135 and that of the left
  // side 315. Adding 720 keeps the argument of fmod positive.
  const float start = std::atan2(g.X(0), g.Z(0)) * 57.29578f;
  const float degrees = std::atan2(p.x, p.z) * 57.29578f;
  return std::fmod(degrees - start + 720.0f, 360.0f);
}

// The ball (radius 0.65) reaches past its cell: a start beside a wall, breakable or lethal wall
// touches it before the first launch, which the game takes for a bounce with no course set.
void CheckStartIsClear(const Grid& g, int r, int c) {
  const auto solid = [](char ch) {
    const auto sym = BuiltInSymbol(ch);
    return IsWallSymbol(ch) || (sym && (sym->type == Block_Break || sym->type == DeadWall));
  };
  if (solid(g.At(r - 1, c)) || solid(g.At(r + 1, c)) || solid(g.At(r, c - 1)) || solid(g.At(r, c + 1)))
    g.Fail(r, c, "the start point ('S') touches a wall beside it: the ball needs a free cell all round");
}

// The type must have a piece template, because its name is read straight through the pointer.
ObjectData Object(MapDeployType type, Engine::Vector3 pos, float yaw, Engine::Vector3 scale) {
  ObjectData d;
  d.OnSetData(std::string(FindPieceTemplate(type)->name), pos, {0, yaw, 0}, scale);
  return d;
}

// Runs and corners carry their bearing to be sorted later; the other lists stay in reading order.
struct Compiled {
  std::vector<ObjectData> floors, singles;
  std::vector<Placed> runs, corners;
  std::vector<ObstacleData> obstacles;
};

void PlaceRun(const Grid& g, int r, int c, const GridSymbol& sym, Compiled& out) {
  const bool alongX = sym.shape == Shape::RunX;
  const char ch = sym.symbol;
  // Only the first cell of a run places it.
  if ((alongX ? g.At(r, c - 1) : g.At(r - 1, c)) == ch) return;
  int length = 1;
  while ((alongX ? g.At(r, c + length) : g.At(r + length, c)) == ch) ++length;
  // A run of four from column 2 has its middle at column 3.5.
  const float mid = (length - 1) * 0.5f;
  const Engine::Vector3 pos{g.X(alongX ? c + mid : c), 0, g.Z(alongX ? r : r + mid)};
  // The length goes into the x scale for both directions, as the yaw of 90 on 'I' turns the
  // piece's long side along z.
  out.runs.push_back({Object(sym.type, pos, sym.yaw, {static_cast<float>(length), 1, 1}), Bearing(g, pos)});
}

void PlaceCell(const Grid& g, int r, int c, const StageSource& s, Compiled& out, int& starts, int& finishes) {
  const char ch = g.At(r, c);
  if (ch == ' ') return;
  std::optional<GridSymbol> sym = BuiltInSymbol(ch);
  std::int32_t index = 0;
  // The legend is asked only for symbols that are not built in, so it cannot redefine one. The
  // index comes from the legend too and stays 0 for built-in pieces.
  if (!sym) {
    const auto it = s.legend.find(ch);
    if (it == s.legend.end()) g.Fail(r, c, std::string("unknown symbol '") + ch + "' (not built in, not in the legend)");
    sym = GridSymbol{ch, it->second.type, it->second.yaw, Shape::Single};
    index = it->second.index;
  }
  const Engine::Vector3 pos{g.X(static_cast<float>(c)), 0, g.Z(static_cast<float>(r))};
  switch (sym->shape) {
    // The tile itself comes from PlaceFloors.
    case Shape::FloorOnly: return;
    case Shape::RunX:
    case Shape::RunZ: PlaceRun(g, r, c, *sym, out); return;
    case Shape::Corner:
      out.corners.push_back({Object(Wall_Corner, pos, JoinYaw(g, r, c, Shape::Corner), Engine::Vec3::one), Bearing(g, pos)});
      return;
    case Shape::EndPoint: out.singles.push_back(Object(Wall_EndPoint, pos, JoinYaw(g, r, c, Shape::EndPoint), Engine::Vec3::one)); return;
    case Shape::Single: break;
  }
  // The counter moves only for a start point, since && stops early for other types. Going by type,
  // it also counts a start point that the legend defines under another symbol.
  if (sym->type == StartPoint && ++starts > 1) g.Fail(r, c, "a second start point ('S')");
  if (sym->type == StartPoint) CheckStartIsClear(g, r, c);
  if (sym->type == FinishPoint && ++finishes > 1) g.Fail(r, c, "a second finish point ('F')");
  const PieceTemplate* t = FindPieceTemplate(sym->type);
  // The template, not the symbol, decides which list the piece belongs to.
  if (t->list == PieceList::Obstacle) {
    ObstacleData d;
    d.OnSetData(index, std::string(t->name), pos, {0, sym->yaw, 0});
    out.obstacles.push_back(std::move(d));
  } else {
    out.singles.push_back(Object(sym->type, pos, sym->yaw, Engine::Vec3::one));
  }
}

bool StandsOnFloor(char ch) {
  const auto sym = BuiltInSymbol(ch);
  if (ch == ' ') return false;
  // Legend symbols and end points do stand on floor; frame runs and corners do not.
  return !sym || (sym->shape != Shape::RunX && sym->shape != Shape::RunZ && sym->shape != Shape::Corner);
}

// Each row's floor is one tile per unbroken stretch, stretched along x.
void PlaceFloors(const Grid& g, Compiled& out) {
  for (int r = 0; r < g.rows(); ++r) {
    for (int c = 0; c < g.columns();) {
      if (!StandsOnFloor(g.At(r, c))) {
        ++c;
        continue;
      }
      // The first cell has passed the test, so length is at least 1 and the loop moves on. The row
      // "..  ." gives a tile of length 2 at x -1.5 and one of length 1 at x 2.
      int length = 0;
      while (StandsOnFloor(g.At(r, c + length))) ++length;
      const Engine::Vector3 pos{g.X(c + (length - 1) * 0.5f), 0, g.Z(static_cast<float>(r))};
      out.floors.push_back(Object(Land_Tile, pos, 0, {static_cast<float>(length), 1, 1}));
      c += length;
    }
  }
}

std::vector<ObjectData> Clockwise(std::vector<Placed> placed) {
  // Stable, so pieces with the same bearing keep their reading order.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.order < b.order; });
  std::vector<ObjectData> out;
  for (Placed& p : placed) out.push_back(std::move(p.piece));
  return out;
}

template <class T>
void Append(std::vector<T>& to, std::vector<T> from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

void CompileStage(const StageSource& s, std::int32_t stage, MapDeployInfo& info) {
  const Grid g(s);
  Compiled out;
  PlaceFloors(g, out);
  int starts = 0, finishes = 0;
  for (int r = 0; r < g.rows(); ++r) {
    for (int c = 0; c < g.columns(); ++c) PlaceCell(g, r, c, s, out, starts, finishes);
  }
  // No cell can be blamed for something absent, so the error points at the line before the first
  // row.
  if (starts == 0) throw LevelError(s.file, s.gridLine, 1, "the grid has no start point ('S')");
  if (finishes == 0) throw LevelError(s.file, s.gridLine, 1, "the grid has no finish point ('F')");

  // The order of the object list is fixed here: floors, runs, corners, single pieces in reading
  // order, then decorations.
  std::vector<ObjectData> objects = std::move(out.floors);
  Append(objects, Clockwise(std::move(out.runs)));
  Append(objects, Clockwise(std::move(out.corners)));
  Append(objects, std::move(out.singles));
  for (const DecoLine& d : s.decos) {
    ObjectData o;
    o.OnSetData(DecoCubeTemplateName(d.variant, s.thema), d.position, Engine::Vec3::zero, {d.scale, d.scale, d.scale});
    objects.push_back(std::move(o));
  }

  std::vector<TrackData_Obstacle> trackObstacles;
  std::vector<TrackData_Wall> trackWalls;
  for (const TrackLine& t : s.tracks) {
    const std::string name(FindPieceTemplate(t.type)->name);
    const Engine::Vector3 pos{t.x, 0, t.z}, angle{0, t.yaw, 0};
    // The piece's template decides whether the line is a moving wall or an obstacle, and with it
    // whether `walls` or `obstacle` is used.
    if (FindPieceTemplate(t.type)->list == PieceList::TrackWall) {
      trackWalls.emplace_back().OnSetData(t.row, t.walls, name, pos, angle, t.path);
    } else {
      trackObstacles.emplace_back().OnSetData(t.row, t.obstacle, name, pos, angle, t.path);
    }
  }
  info.SetStageData(s.thema, stage, std::move(objects), std::move(out.obstacles), std::move(trackObstacles),
                    std::move(trackWalls));
  // Must follow SetStageData, which stores the stage that is looked up here.
  info.GetStageData(stage)->SetMapSize();
}

std::vector<std::filesystem::path> StageSourceFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  // Paths compare as text, so "10.txt" comes before "2.txt". When this list goes to
  // CompileStageFiles, that order decides the stage numbers.
  std::sort(files.begin(), files.end());
  return files;
}

// The first error in any file ends the whole run by exception, so no partly filled result is
// returned.
MapDeployInfo CompileStageFiles(const std::vector<std::filesystem::path>& files) {
  if (files.empty()) throw std::runtime_error("no stage sources (*.txt) to compile");
  MapDeployInfo info;
  std::int32_t stage = 0;
  for (const auto& file : files) {
    const StageSource source = ParseStageSource(ReadTextFile(file), file.filename().string());
    CompileStage(source, ++stage, info);
  }
  return info;
}

}  // namespace Baltrix::Levels
