#pragma once
// Fills a table asset from its sheet file (assets/tables/<key>.tsv) through the asset's own Build
// with the sheet importer, after the sheet was checked row by row against the record's fields
// (a leading UTF-8 byte-order mark is dropped).
// Any fault throws DataLoadError naming the file and the line; the asset then holds no rows.
#include "data/load/DataLoadError.h"
#include "data/load/SheetCheck.h"
#include "data/load/TextFile.h"
#include "foundation/json/FieldNamingPolicy.h"
#include "foundation/json/ParseType.h"

#include <filesystem>

namespace Baltrix {

template <class Asset>
void LoadTableAsset(Asset& asset, const std::filesystem::path& file) {
  using Record = typename decltype(asset.datas)::value_type;
  asset.Clear();
  std::string text = ReadTextFile(file);
  // Spreadsheet exports often begin with a byte-order mark, which would stick to the first cell.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  const int rows = CheckSheet(text, SheetColumnsOf<Record>(), file.string());
  asset.Build(text, NorrikLab::ParseType::TAB_DELIMITED, NorrikLab::FieldNamingPolicy::NONE);
  if (static_cast<int>(asset.datas.size()) != rows) {
    asset.Clear();
    throw DataLoadError(file.string(), "", "the sheet could not be imported (the log has the reason)");
  }
}

}  // namespace Baltrix
