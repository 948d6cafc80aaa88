/*
 * Splits a stage source into lines and fills a StageSource from them, stopping with a LevelError
 * at the first fault. Header lines are cut into tokens, wrapped in a line reader and passed to a
 * function chosen by the first word; that function pulls tokens left to right and stores the
 * result. Once the grid keyword has been read, the remaining lines are kept as raw rows and are
 * not tokenised. Tokens are views into the source text, so the text must outlive the parsing.
 */
#include "tools/level/StageSource.h"

#include "data/stages/PieceTemplates.h"
#include "tools/level/GridSymbols.h"
#include "tools/level/LevelError.h"

#include <charconv>
#include <cmath>

namespace Baltrix::Levels {

namespace {

// The column counts bytes from 1, and a tab counts as one.
struct Token {
  std::string_view text;
  int column;
};

// Cuts at runs of spaces and tabs, so a blank line gives no tokens and a token is never empty. For
// "  at 3" the result is "at" in column 3 and "3" in column 6.
std::vector<Token> Tokens(std::string_view line) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    out.push_back({line.substr(start, i - start), static_cast<int>(start) + 1});
  }
  return out;
}

// The whole text must be a number: "1.5x" fails because parsing stops before its end. from_chars
// accepts "inf" and "nan", hence the finite check.
bool ParseFloat(std::string_view text, float& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(value);
}

// Reads the tokens of one header line, failing at the place of the fault.
class LineReader {
 public:
  LineReader(const std::string& file, int line, std::vector<Token> tokens)
      : file_(file), line_(line), tokens_(std::move(tokens)) {}

  bool AtEnd() const { return next_ >= tokens_.size(); }
  // The reference stays valid while later tokens are read, because the token list is not changed
  // after construction. Callers use this to report a fault at an earlier token.
  const Token& Next(std::string_view expected) {
    if (AtEnd()) Fail(EndColumn(), "expected " + std::string(expected));
    return tokens_[next_++];
  }
  float Number(std::string_view what) {
    const Token& t = Next(what);
    float value = 0;
    if (!ParseFloat(t.text, value))
      Fail(t.column, "expected " + std::string(what) + ", found \"" + std::string(t.text) + "\"");
    return value;
  }
  std::int32_t Integer(std::string_view what) {
    const Token& t = Next(what);
    std::int32_t value = 0;
    // "1.5" stops at the point and fails the end check, "-1" parses but is refused as negative,
    // and a number too large for 32 bits sets ec.
    const auto [end, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), value);
    if (ec != std::errc() || end != t.text.data() + t.text.size() || value < 0)
      Fail(t.column, "expected " + std::string(what) + " (a whole number from 0), found \"" + std::string(t.text) + "\"");
    return value;
  }
  // "X,Z" in the track's own space.
  Engine::Vector3 WayPoint() {
    const Token& t = Next("a way-point X,Z");
    // The pair must be one token, so "3,-2" gives x 3 and z -2, while "3, -2" is refused at "3,".
    // A second comma fails too, as the z part must be a number to its end.
    const std::size_t comma = t.text.find(',');
    float x = 0, z = 0;
    const bool ok = comma != std::string_view::npos && ParseFloat(t.text.substr(0, comma), x) &&
                    ParseFloat(t.text.substr(comma + 1), z);
    if (!ok) Fail(t.column, "expected a way-point X,Z, found \"" + std::string(t.text) + "\"");
    return {x, 0, z};
  }
  // Accepts a name only if the kind also has a piece template, so callers can use
  // FindPieceTemplate on the result without a null check.
  MapDeployType PieceType(const Token& t) {
    const Engine::EnumEntry* e = EnumInfoOf(static_cast<MapDeployType*>(nullptr)).Find(t.text);
    if (!e || !FindPieceTemplate(static_cast<MapDeployType>(e->value)))
      Fail(t.column, "unknown piece kind \"" + std::string(t.text) + "\"");
    return static_cast<MapDeployType>(e->value);
  }
  void End() {
    if (!AtEnd()) Fail(tokens_[next_].column, "unexpected \"" + std::string(tokens_[next_].text) + "\"");
  }
  [[noreturn]] void Fail(int column, const std::string& what) const { throw LevelError(file_, line_, column, what); }
  // Just past the last token, where a missing value would have stood: 7 for "deco A".
  int EndColumn() const { return tokens_.empty() ? 1 : tokens_.back().column + static_cast<int>(tokens_.back().text.size()); }
  int line() const { return line_; }

 private:
  // Held by reference, so the file name must outlive the reader.
  const std::string& file_;
  int line_;
  std::vector<Token> tokens_;
  std::size_t next_ = 0;
};

// Does not check for leftover tokens; the caller ends the line.
void ReadThema(LineReader& r, StageSource& s) {
  const Token& t = r.Next("a theme (BLUE, GREEN, YELLOW or RED)");
  const Engine::EnumEntry* e = EnumInfoOf(static_cast<ThemaColor*>(nullptr)).Find(t.text);
  if (!e) r.Fail(t.column, "unknown theme \"" + std::string(t.text) + "\"");
  s.thema = static_cast<ThemaColor>(e->value);
}

void ReadLegend(LineReader& r, StageSource& s) {
  const Token& sym = r.Next("a grid symbol");
  if (sym.text.size() != 1 || IsBuiltInSymbol(sym.text[0]))
    r.Fail(sym.column, "\"" + std::string(sym.text) + "\" cannot be a legend symbol (one character, not a built-in one)");
  const Token& kind = r.Next("a piece kind");
  LegendEntry entry;
  entry.type = r.PieceType(kind);
  if (FindPieceTemplate(entry.type)->list == PieceList::TrackObstacle ||
      FindPieceTemplate(entry.type)->list == PieceList::TrackWall)
    r.Fail(kind.column, "tracks go on track lines, not in the grid");
  // Both values are optional but positional: a heading can be given only after a table number.
  if (!r.AtEnd()) entry.index = r.Integer("a table number");
  if (!r.AtEnd()) entry.yaw = r.Number("a heading in degrees");
  r.End();
  // emplace leaves an existing entry alone and reports false, which is how a repeated symbol is
  // noticed.
  if (!s.legend.emplace(sym.text[0], entry).second) r.Fail(sym.column, "symbol defined twice");
}

void ReadDeco(LineReader& r, StageSource& s) {
  const Token& v = r.Next("a decoration variant (A or B)");
  if (v.text != "A" && v.text != "B") r.Fail(v.column, "decoration variant must be A or B");
  DecoLine d;
  d.variant = v.text[0];
  d.position.x = r.Number("x");
  d.position.y = r.Number("y");
  d.position.z = r.Number("z");
  d.scale = r.Number("a scale");
  r.End();
  s.decos.push_back(d);
}

// Fields may come in any order, except that path takes the rest of the line and so must be last. A
// repeated field overwrites the earlier value.
void ReadTrack(LineReader& r, StageSource& s) {
  TrackLine t;
  t.line = r.line();
  const Token& kind = r.Next("a track kind");
  t.type = r.PieceType(kind);
  const PieceList list = FindPieceTemplate(t.type)->list;
  if (list != PieceList::TrackObstacle && list != PieceList::TrackWall)
    r.Fail(kind.column, "\"" + std::string(kind.text) + "\" is not a track kind");
  // Needed because 0 0 is a valid position and cannot show that "at" was missing.
  bool placed = false;
  while (!r.AtEnd()) {
    const Token& key = r.Next("a track field");
    if (key.text == "row") {
      t.row = r.Integer("a track table row");
    } else if (key.text == "obstacle" && list == PieceList::TrackObstacle) {
      t.obstacle = r.Integer("a turret table number");
    } else if (key.text == "walls" && list == PieceList::TrackWall) {
      t.walls = r.Integer("a wall count");
    } else if (key.text == "at") {
      t.x = r.Number("x");
      t.z = r.Number("z");
      placed = true;
    } else if (key.text == "yaw") {
      t.yaw = r.Number("a heading in degrees");
    } else if (key.text == "path") {
      while (!r.AtEnd()) t.path.push_back(r.WayPoint());
    } else {
      r.Fail(key.column, "unknown track field \"" + std::string(key.text) + "\"");
    }
  }
  // Row 0 passes Integer but is refused here, together with a row that was never given. Something
  // missing has no place of its own, so these faults point at column 1.
  if (t.row < 1) r.Fail(1, "track needs \"row N\" (its track table row, from 1)");
  if (!placed) r.Fail(1, "track needs \"at X Z\"");
  if (t.path.empty()) r.Fail(1, "track has no way-points (\"path X Z ...\")");
  if (list == PieceList::TrackWall && t.walls < 1) r.Fail(1, "wall track needs \"walls N\" (at least 1)");
  s.tracks.push_back(std::move(t));
}

}  // namespace

// Spaces-only or empty rows at the end of the grid are dropped, while those between other rows
// stay, so row numbers still match source lines.
StageSource ParseStageSource(std::string_view text, const std::string& file) {
  StageSource s;
  s.file = file;
  bool themed = false;
  int lineNo = 0;
  for (std::size_t pos = 0; pos < text.size() || lineNo == 0;) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // With CRLF line ends the '\r' would otherwise stick to the last token or count as a grid
    // cell.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    ++lineNo;
    // Comes before the comment and keyword checks, so in the grid a ';' or a blank line is a row
    // like any other.
    if (s.gridLine) {
      s.grid.emplace_back(line);
      continue;
    }
    std::vector<Token> tokens = Tokens(line);
    if (tokens.empty() || tokens.front().text[0] == ';') continue;
    LineReader r(file, lineNo, std::move(tokens));
    const Token& key = r.Next("a keyword");
    if (key.text == "thema") {
      ReadThema(r, s);
      r.End();
      themed = true;
    } else if (key.text == "legend") {
      ReadLegend(r, s);
    } else if (key.text == "deco") {
      ReadDeco(r, s);
    } else if (key.text == "track") {
      ReadTrack(r, s);
    } else if (key.text == "grid") {
      r.End();
      if (!themed) r.Fail(key.column, "the theme (\"thema BLUE\") must come before the grid");
      // Line numbers start at 1, so a non-zero value also marks that the grid has begun.
      s.gridLine = lineNo;
    } else {
      r.Fail(key.column, "unknown keyword \"" + std::string(key.text) + "\"");
    }
  }
  while (!s.grid.empty() && s.grid.back().find_first_not_of(' ') == std::string::npos) s.grid.pop_back();
  if (!s.gridLine) throw LevelError(file, lineNo, 1, "no grid (a line \"grid\" followed by the rows)");
  return s;
}

}  // namespace Baltrix::Levels
