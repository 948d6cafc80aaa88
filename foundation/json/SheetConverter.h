#pragma once
// Tab-separated sheet text to a JSON array, remembering where each record came from so that a
// reading error can name the sheet line. JsonHelper::ParseTabDelimited gives only the text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace NorrikLab {

struct SheetJson {
  struct Record {
    int line;            // 1-based line of the sheet text
    std::size_t offset;  // where the record's '{' is in `json`
  };
  std::string json;
  std::vector<Record> records;

  // The record whose text holds byte `offset` of `json`, or nullptr before the first one.
  const Record* RecordAt(std::size_t offset) const;
};

SheetJson ConvertSheet(std::string_view text);

}  // namespace NorrikLab
