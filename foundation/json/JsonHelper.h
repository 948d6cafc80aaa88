#pragma once
// Table text to records and records to JSON. A table is tab-separated sheet text (type row,
// header row, data rows; see ParseTabDelimited) or JSON (an array, or {"Items": [...]}); keys may
// be renamed by a FieldNamingPolicy; records are filled through their field lists: keys equal to
// the field names (case-sensitive), unknown keys ignored, missing keys leave the default, numbers
// into number fields, 0/1 or true/false into flags. Numbers are read and written in the "C"
// locale whatever the machine's locale.
#include "foundation/json/FieldNamingPolicy.h"
#include "foundation/json/JsonReadError.h"
#include "foundation/json/ParseType.h"
#include "platform/core/Fields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NorrikLab {

class JsonHelper {
 public:
  static constexpr std::string_view ARRAY_START = "[";
  static constexpr std::string_view ARRAY_END = "]";
  static constexpr std::string_view TO_ITEMS_TEMPLATE_OPEN = "{\"Items\":";
  static constexpr std::string_view TO_ITEMS_TEMPLATE_CLOSE = "}";

  // Arrays are read and written wrapped in this record.
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
    void Fields(Engine::FieldVisitor& v) { BALTRIX_FIELD(v, Items); }
  };

  // The records of a table text. A bare JSON array (or a converted sheet) that cannot be read is
  // logged as an error ("Exception : ...") and gives nullopt; any other text is read as a wrapper
  // object and its errors are thrown (JsonReadError). `sourceName` names the text in messages.
  template <class T>
  static std::optional<std::vector<T>> FromJson(std::string_view text, ParseType parseType,
                                                FieldNamingPolicy namingPolicy, std::string_view sourceName = {}) {
    Wrapper<T> wrapper;
    Engine::detail::RecordAccessOf<Wrapper<T>> access(wrapper);
    if (!ReadLogged(text, parseType, namingPolicy, sourceName, access)) return std::nullopt;
    return std::move(wrapper.Items);
  }

  // As FromJson, but every reading error is thrown, for loaders that report it themselves.
  template <class T>
  static std::vector<T> ReadRecords(std::string_view text, ParseType parseType, FieldNamingPolicy namingPolicy,
                                    std::string_view sourceName = {}) {
    Wrapper<T> wrapper;
    Engine::detail::RecordAccessOf<Wrapper<T>> access(wrapper);
    Read(text, parseType, namingPolicy, sourceName, access);
    return std::move(wrapper.Items);
  }

  // Tab-separated sheet text to a JSON array of objects, one per data row, keyed by the header.
  static std::string ParseTabDelimited(std::string_view text);

  // Key rewriting: every `"key":` of the text, values untouched.
  static std::string SnakeToCamel(std::string_view json);
  static std::string CamelToSnakeLower(std::string_view json);
  static std::string CamelToSnakeUpper(std::string_view json);
  static std::string ApplyNamingPolicy(std::string_view json, FieldNamingPolicy policy);

  // One record as a JSON object, fields in list order; compact unless prettyPrint.
  template <class T>
    requires Engine::detail::HasFields<T>
  static std::string ToJson(T obj, bool prettyPrint = false) {
    Engine::detail::RecordAccessOf<T> access(obj);
    return Write(access, prettyPrint);
  }
  // Records as a JSON array (the "Items" of a written wrapper, without the wrapper).
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    Wrapper<T> wrapper{array};
    Engine::detail::RecordAccessOf<Wrapper<T>> access(wrapper);
    return ItemsOf(Write(access, prettyPrint));
  }

 private:
  // Fills the wrapper from the text; throws JsonReadError.
  static void Read(std::string_view text, ParseType parseType, FieldNamingPolicy namingPolicy,
                   std::string_view sourceName, Engine::RecordAccess& wrapper);
  // Read, with the errors of a wrapped array logged (false) instead of thrown.
  static bool ReadLogged(std::string_view text, ParseType parseType, FieldNamingPolicy namingPolicy,
                         std::string_view sourceName, Engine::RecordAccess& wrapper);
  static std::string Write(Engine::RecordAccess& record, bool prettyPrint);
  static std::string ItemsOf(const std::string& wrapperJson);
};

}  // namespace NorrikLab
