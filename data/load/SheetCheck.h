#pragma once
// Checks a table's sheet text against its record before it is imported, since the importer
// itself drops empty cells (shifting the rest of the row) and reads a wrong type as a default.
// The sheet must hold a type row (int, float, string or bool per column), a header row naming
// the record's fields in order, and data rows with one well-formed cell per field.
#include "platform/core/FieldVisitor.h"

#include <string>
#include <string_view>
#include <vector>

namespace Baltrix {

struct SheetColumn {
  std::string name;
  std::string type;  // "int", "float", "string" or "bool"
};

// The columns a record's field list asks for, in order.
template <class Record>
std::vector<SheetColumn> SheetColumnsOf();

// Throws DataLoadError naming `file`, the line and the column; returns the number of data rows.
int CheckSheet(std::string_view text, const std::vector<SheetColumn>& columns, const std::string& file);

namespace detail {
class SheetColumnCollector final : public Engine::FieldVisitor {
 public:
  std::vector<SheetColumn> columns;
  void Visit(std::string_view name, bool&) override { Add(name, "bool"); }
  void Visit(std::string_view name, std::int32_t&) override { Add(name, "int"); }
  void Visit(std::string_view name, float&) override { Add(name, "float"); }
  void Visit(std::string_view name, std::string&) override { Add(name, "string"); }

 private:
  void Add(std::string_view name, std::string_view type) { columns.push_back({std::string(name), std::string(type)}); }
};
}  // namespace detail

template <class Record>
std::vector<SheetColumn> SheetColumnsOf() {
  Record record;
  detail::SheetColumnCollector collector;
  record.Fields(collector);
  return collector.columns;
}

}  // namespace Baltrix
