/*
 * Converts tab-separated text to a JSON array in one pass over its lines. An optional type row may
 * come first, the next non-blank line gives the keys, and each later one becomes an object whose
 * values are written by AppendValue. The line number and JSON offset of each record are noted as
 * it is written; RecordAt searches them to lead a byte position in the JSON back to a sheet line.
 */
#include "foundation/json/SheetConverter.h"

#include "foundation/json/NumberText.h"
#include "foundation/json/StringExtention.h"

#include <algorithm>

namespace NorrikLab {

namespace {

// The non-empty, trimmed pieces of `text` between separators.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = StringExtention::Trim(text.substr(start, end - start));
    if (!piece.empty()) out.push_back(piece);
    // After the last piece this becomes size + 1, which ends the loop.
    start = end + 1;
  }
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// The number test comes first, so "007" becomes 7 and "1,000" becomes 1000. TRUE and false in any
// case become 1 and 0, and everything else is written as a quoted string.
void AppendValue(std::string& json, std::string_view cell) {
  if (auto number = NumberText::ParseNumber(cell)) {
    json += NumberText::FormatNumber(*number);
  } else if (EqualsIgnoringCase(cell, "true")) {
    json += '1';
  } else if (EqualsIgnoringCase(cell, "false")) {
    json += '0';
  } else {
    json += '"';
    json += StringExtention::Trim(StringExtention::EscapeStringValue(cell));
    json += '"';
  }
}

}  // namespace

const SheetJson::Record* SheetJson::RecordAt(std::size_t offset) const {
  // Finds the first record that starts after the offset, then steps back one. This needs records
  // sorted by offset, which ConvertSheet gives by appending. With records at 1 and 20, offset 15
  // gives the first, 20 the second and 0 nullptr. The pointer is into `records`, so it holds only
  // while that vector is unchanged.
  auto after = std::upper_bound(records.begin(), records.end(), offset,
                                [](std::size_t o, const Record& r) { return o < r.offset; });
  return after == records.begin() ? nullptr : &*(after - 1);
}

SheetJson ConvertSheet(std::string_view text) {
  SheetJson out;
  out.json.push_back('[');
  std::vector<std::string_view> header;
  bool typeRowSeen = false;
  bool headerSeen = false;
  int lineNumber = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Counted before blank lines are skipped, so the number matches the line in the sheet text.
    ++lineNumber;
    // Trimming also removes the '\r' of Windows line ends.
    const std::string_view line = StringExtention::Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty()) continue;
    const std::vector<std::string_view> cells = SplitNonEmpty(line, '\t');
    if (!typeRowSeen && !headerSeen &&
        std::any_of(cells.begin(), cells.end(), [](std::string_view c) { return c == "int" || c == "string"; })) {
      // The type row only marks the layout; the declared types are not used.
      typeRowSeen = true;
      continue;
    }
    if (!headerSeen) {
      header = cells;
      headerSeen = true;
      continue;
    }
    if (!out.records.empty()) out.json += ',';
    // Taken after the comma and before the brace, so the offset is that of '{'; the first record
    // is at 1, behind '['.
    out.records.push_back({lineNumber, out.json.size()});
    out.json += '{';
    // Cells pair with keys by position: a short row leaves out the last keys, and cells beyond the
    // header are ignored.
    for (std::size_t j = 0; j < cells.size() && j < header.size(); ++j) {
      if (j > 0) out.json += ',';
      out.json += '"';
      out.json += header[j];
      out.json += "\":";
      AppendValue(out.json, cells[j]);
    }
    out.json += '}';
  }
  out.json += ']';
  return out;
}

}  // namespace NorrikLab
