/*
 * Validates a tab-separated sheet before import. The text is first cut into rows of trimmed,
 * non-empty cells, each row keeping its line number for messages; then the type row, the header
 * row and every data cell are compared with the expected columns. The first fault throws, so a
 * returned row count means the whole sheet matched. The cells are views into the caller's text,
 * which must outlive the rows.
 */
#include "data/load/SheetCheck.h"

#include "data/load/DataLoadError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Baltrix {

namespace {

struct SheetRow {
  int line;  // from 1, in the file
  std::vector<std::string_view> cells;
};

std::string_view Trim(std::string_view s) {
  constexpr std::string_view space = " \t\r\n\v\f";
  const auto first = s.find_first_not_of(space);
  // Blank input has to leave here, because the length computed below needs a first and a last
  // character.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// The rows as the importer sees them: blank lines and empty cells dropped.
std::vector<SheetRow> SplitRows(std::string_view text) {
  std::vector<SheetRow> rows;
  int line = 0;
  // With <= the text after the last newline is visited too, even when it is empty; such an empty
  // line is then dropped like other blank ones.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Counted before blank lines are dropped, so reported numbers match the file as an editor
    // shows it.
    ++line;
    SheetRow row{line, {}};
    // Trimming the line removes the \r of Windows line endings and also leading and trailing tabs,
    // so an empty first cell vanishes just as one in the middle does.
    const std::string_view content = Trim(text.substr(start, end - start));
    for (std::size_t c = 0; c <= content.size() && !content.empty();) {
      std::size_t tab = content.find('\t', c);
      if (tab == std::string_view::npos) tab = content.size();
      // Dropping empty cells mirrors the importer: "7", nothing, "abc" becomes two cells, which
      // the cell count in CheckSheet then refuses for a three-column table.
      if (const std::string_view cell = Trim(content.substr(c, tab - c)); !cell.empty()) row.cells.push_back(cell);
      c = tab + 1;
    }
    if (!row.cells.empty()) rows.push_back(std::move(row));
    start = end + 1;
  }
  return rows;
}

// The whole cell must be consumed and fit 32 bits: "12.5" stops at the point, "2147483648" is out
// of range, and "+5" fails because from_chars takes no plus sign.
bool IsInt(std::string_view s) {
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

// Parsed as double so that the float range can be tested separately: "1e39" is a valid double but
// lies above the float maximum of about 3.4e38. from_chars also accepts "inf" and "nan", which
// isfinite turns away.
bool IsFloat(std::string_view s) {
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(v) &&
         std::abs(v) <= std::numeric_limits<float>::max();
}

bool IsBool(std::string_view s) {
  std::string lower(s);
  // The unsigned char parameter matters, since tolower is undefined for negative values and bytes
  // above 127 can be negative as plain char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true" || lower == "false" || lower == "0" || lower == "1";
}

bool CellFits(std::string_view cell, const std::string& type) {
  if (type == "int") return IsInt(cell);
  if (type == "float") return IsFloat(cell);
  if (type == "bool") return IsBool(cell);
  return true;
}

// Used only for a cell that CellFits refused; text cells always fit, so the last case is bool.
std::string Expected(const std::string& type) {
  if (type == "int") return "an integer";
  if (type == "float") return "a number";
  return "true or false";
}

std::string Place(const SheetRow& row) { return "line " + std::to_string(row.line); }
std::string Place(const SheetRow& row, const SheetColumn& column) { return Place(row) + ", column " + column.name; }

std::string Joined(const std::vector<SheetColumn>& columns, bool types) {
  std::string out;
  for (const SheetColumn& c : columns) out += (out.empty() ? "" : " ") + (types ? c.type : c.name);
  return out;
}

}  // namespace

int CheckSheet(std::string_view text, const std::vector<SheetColumn>& columns, const std::string& file) {
  const std::vector<SheetRow> rows = SplitRows(text);
  if (rows.size() < 2) throw DataLoadError(file, "", "a table needs a type row and a header row");

  // A loose test comes first: one int or string cell is enough to take the row as a type row. A
  // sheet that starts directly with field names is thus told that its type row is missing, not
  // that its header is wrong.
  const SheetRow& types = rows[0];
  const bool isTypeRow = std::any_of(types.cells.begin(), types.cells.end(),
                                     [](std::string_view c) { return c == "int" || c == "string"; });
  if (!isTypeRow) throw DataLoadError(file, Place(types), "expected the type row: " + Joined(columns, true));
  const SheetRow& header = rows[1];
  // Running to the longer of the two lengths catches missing and surplus cells alike. With 3 cells
  // for 4 columns, i reaches 3 and the size test throws before header.cells[3] is read.
  for (std::size_t i = 0; i < std::max(header.cells.size(), columns.size()); ++i) {
    if (i >= header.cells.size() || i >= columns.size() || header.cells[i] != columns[i].name)
      throw DataLoadError(file, Place(header), "expected the header row: " + Joined(columns, false));
  }
  // Exact types are compared only after the header matched, so a missing or moved column is
  // reported by its names first.
  for (std::size_t i = 0; i < std::max(types.cells.size(), columns.size()); ++i) {
    if (i >= types.cells.size() || i >= columns.size() || types.cells[i] != columns[i].type)
      throw DataLoadError(file, Place(types), "expected the type row: " + Joined(columns, true));
  }

  for (std::size_t r = 2; r < rows.size(); ++r) {
    const SheetRow& row = rows[r];
    // The count must match before the loop below, which indexes the row's cells by column.
    if (row.cells.size() != columns.size())
      throw DataLoadError(file, Place(row),
                          std::to_string(row.cells.size()) + " cells for " + std::to_string(columns.size()) +
                              " columns (an empty cell shifts the cells after it; write N/A for no text)");
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (!CellFits(row.cells[c], columns[c].type))
        throw DataLoadError(file, Place(row, columns[c]),
                            "'" + std::string(row.cells[c]) + "' is not " + Expected(columns[c].type));
    }
  }
  // The type and header rows are taken off: 5 non-blank rows give 3, and a sheet with no data
  // gives 0. LoadTableAsset compares this with the number of imported records.
  return static_cast<int>(rows.size()) - 2;
}

}  // namespace Baltrix
