/*
 * Takes table text through a chain of steps: sheet to JSON if needed, keys renamed, a bare array
 * wrapped as an "Items" object, the whole parsed, and the records filled by a JsonRecordReader.
 * Failures along the parsing and filling steps become a JsonReadError that carries the final text
 * and whether it was wrapped, which ReadLogged uses to choose between logging and rethrowing.
 * Writing goes the other way, and ItemsOf takes the wrapper off again.
 */
#include "foundation/json/JsonHelper.h"

#include "foundation/json/JsonRecordReader.h"
#include "foundation/json/JsonRecordWriter.h"
#include "foundation/json/SheetConverter.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace NorrikLab {

namespace {

// "balls.tsv line 5, Items[2].PRICE": the source, the sheet line of the record when the text
// came from a sheet, and the path of the value.
std::string Where(std::string_view source, const SheetJson* sheet, const SheetJson::Record* record,
                  const std::string& path) {
  std::string where = source.empty() ? std::string("JSON text") : std::string(source);
  if (sheet && record) where += " line " + std::to_string(record->line);
  if (!path.empty()) where += ", " + path;
  return where;
}

// The record named by a path that starts "Items[i]".
const SheetJson::Record* RecordOfPath(const SheetJson& sheet, const std::string& path) {
  constexpr std::string_view prefix = "Items[";
  if (path.compare(0, prefix.size(), prefix) != 0) return nullptr;
  // stoul stops at the closing bracket, so "Items[12].PRICE" gives 12.
  const std::size_t index = std::stoul(path.substr(prefix.size()));
  return index < sheet.records.size() ? &sheet.records[index] : nullptr;
}

}  // namespace

std::string JsonHelper::ParseTabDelimited(std::string_view text) { return ConvertSheet(text).json; }

void JsonHelper::Read(std::string_view text, ParseType parseType, FieldNamingPolicy namingPolicy,
                      std::string_view sourceName, Engine::RecordAccess& wrapper) {
  SheetJson sheet;
  const bool fromSheet = parseType == ParseType::TAB_DELIMITED;
  if (fromSheet) sheet = ConvertSheet(text);
  const std::string renamed = ApplyNamingPolicy(fromSheet ? std::string_view(sheet.json) : text, namingPolicy);
  // Only a text that is exactly an array (no white space around it) gets the wrapper.
  const bool wrapped = renamed.starts_with(ARRAY_START) && renamed.ends_with(ARRAY_END);
  const std::string json =
      wrapped ? std::string(TO_ITEMS_TEMPLATE_OPEN) + renamed + std::string(TO_ITEMS_TEMPLATE_CLOSE) : renamed;
  const SheetJson* sheetInfo = fromSheet ? &sheet : nullptr;

  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& e) {
    // Map the byte back to the sheet record it falls in (the wrapper's prefix aside).
    const std::size_t offset = e.byte > TO_ITEMS_TEMPLATE_OPEN.size() ? e.byte - 1 - TO_ITEMS_TEMPLATE_OPEN.size() : 0;
    const SheetJson::Record* record = fromSheet && wrapped ? sheet.RecordAt(offset) : nullptr;
    throw JsonReadError(Where(sourceName, sheetInfo, record, "") + ": malformed JSON: " + e.what(), json, wrapped);
  }
  if (!document.is_object() || !document.contains("Items"))
    throw JsonReadError(Where(sourceName, nullptr, nullptr, "") + ": expected a list of records or an object with \"Items\"",
                        json, wrapped);
  try {
    // The empty starting path makes every path begin with "Items", which RecordOfPath relies on.
    JsonRecordReader reader(document, "");
    wrapper.Fields(reader);
  } catch (const JsonRecordReader::Problem& p) {
    const SheetJson::Record* record = fromSheet ? RecordOfPath(sheet, p.path) : nullptr;
    throw JsonReadError(Where(sourceName, sheetInfo, record, p.path) + ": " + p.what(), json, wrapped);
  }
}

bool JsonHelper::ReadLogged(std::string_view text, ParseType parseType, FieldNamingPolicy namingPolicy,
                            std::string_view sourceName, Engine::RecordAccess& wrapper) {
  try {
    Read(text, parseType, namingPolicy, sourceName, wrapper);
    return true;
  } catch (const JsonReadError& e) {
    // When false is returned, the wrapper may already hold records read before the error; FromJson
    // drops it.
    if (!e.wrapped()) throw;
    Engine::Debug::LogError("Exception : " + std::string(e.what()) + "\n  at NorrikLab.JsonHelper.FromJson\n" + e.text());
    return false;
  }
}

std::string JsonHelper::Write(Engine::RecordAccess& record, bool prettyPrint) {
  nlohmann::ordered_json out;
  JsonRecordWriter writer(out);
  record.Fields(writer);
  // Text outside ASCII is written as it is, and invalid UTF-8 is replaced instead of making dump
  // throw.
  return out.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string JsonHelper::ItemsOf(const std::string& wrapperJson) {
  // The first and last brackets are those of the list itself, since "Items" is the wrapper's only
  // key: {"Items":[{"a":[1]}]} gives [{"a":[1]}].
  const std::size_t open = wrapperJson.find('[');
  const std::size_t close = wrapperJson.rfind(']');
  if (open == std::string::npos || close == std::string::npos || close < open) return "[]";
  return wrapperJson.substr(open, close - open + 1);
}

}  // namespace NorrikLab
