#pragma once
// Table assets. DataAsset<> is the base (authoring settings, Build from text, Clear);
// DataAsset<T> holds the source records in `datas`, in authored order, for a table manager;
// DataAsset<T, J, K> holds element records itself and indexes them by ID. Build from text goes
// through JsonHelper::FromJson, with `key` naming the text in messages; a bare array that cannot
// be read leaves no rows (and the error in the log), a wrapper object's reading error is thrown.
#include "foundation/json/JsonHelper.h"
#include "foundation/singleton/ClassName.h"
#include "foundation/table/IAbstractData.h"
#include "foundation/table/TableMessages.h"
#include "platform/core/Fields.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace NorrikLab {

// Where the authoring tool takes a table's text from.
enum class SourceType : std::int32_t { TEXT = 0, TEXT_ASSET = 1, G_SHEET = 2, G_SHEET_V4 = 3 };
BALTRIX_ENUM(SourceType, {0, "TEXT"}, {1, "TEXT_ASSET"}, {2, "G_SHEET"}, {3, "G_SHEET_V4"})

// Whether the authoring tool reads the configured cell range of a sheet or detects it.
enum class CellDetectMode : std::int32_t { MANUAL = 0, AUTO = 1 };
BALTRIX_ENUM(CellDetectMode, {0, "MANUAL"}, {1, "AUTO"})

template <class... Params>
class DataAsset;

template <>
class DataAsset<> {
 public:
  virtual ~DataAsset() = default;

  // Authoring settings; nothing reads them at run time except `key`, which names the table.
  std::string key;
  SourceType sourceType = SourceType::TEXT;
  std::string googleSheet;
  CellDetectMode googleSheetCellDetectMode = CellDetectMode::MANUAL;
  std::string googleSheetStartCell;
  std::string googleSheetEndCell;

  virtual void Build(std::string_view source, ParseType parseType, FieldNamingPolicy namingPolicy) = 0;
  virtual void Clear() = 0;

  virtual void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, key);
    BALTRIX_FIELD(v, sourceType);
    BALTRIX_FIELD(v, googleSheet);
    BALTRIX_FIELD(v, googleSheetCellDetectMode);
    BALTRIX_FIELD(v, googleSheetStartCell);
    BALTRIX_FIELD(v, googleSheetEndCell);
  }
};

// The form the game's tables use: T is the source record.
template <class T>
class DataAsset<T> : public DataAsset<> {
 public:
  std::vector<T> datas;

  const std::vector<T>& GetDataArray() const { return datas; }

  void Build(std::string_view source, ParseType parseType, FieldNamingPolicy namingPolicy) override {
    datas = JsonHelper::FromJson<T>(source, parseType, namingPolicy, key).value_or(std::vector<T>{});
  }
  virtual void Build(std::vector<T> resultData) { datas = std::move(resultData); }
  void Clear() override { datas.clear(); }

  void Fields(Engine::FieldVisitor& v) override {
    DataAsset<>::Fields(v);
    BALTRIX_FIELD(v, datas);
  }
};

// An asset that holds element records (T implements IAbstractData<J, K>) and indexes them.
template <class T, class J, class K>
class DataAsset<T, J, K> : public DataAsset<> {
  static_assert(std::is_base_of_v<IAbstractData<J, K>, T> && std::is_default_constructible_v<T>,
                "a table asset's record implements IAbstractData and is default-constructible");

 public:
  using Element = std::shared_ptr<T>;
  using ElementList = std::vector<Element>;
  using ElementDic = std::unordered_map<K, Element>;

  // Absent (nullptr) until built and after Clear().
  const std::shared_ptr<ElementList>& objectList() const { return _objectList; }
  const std::shared_ptr<ElementDic>& objectDic() const { return _objectDic; }

  const std::shared_ptr<ElementList>& GetDataArray() const { return _objectList; }
  // The element at `index`, or nullptr outside the list.
  Element GetData(int index) const {
    if (!_objectList || index < 0 || static_cast<std::size_t>(index) >= _objectList->size()) return nullptr;
    return (*_objectList)[static_cast<std::size_t>(index)];
  }
  // The element with that ID, or nullptr (no error).
  Element GetData(const K& k) const
    requires(!std::is_same_v<K, int>)
  {
    return Lookup(k);
  }

  // A text that cannot be read indexes nothing: the list and the map are left absent.
  void Build(std::string_view source, ParseType parseType, FieldNamingPolicy namingPolicy) override {
    auto records = JsonHelper::FromJson<T>(source, parseType, namingPolicy, key);
    if (!records) {
      Clear();
      return;
    }
    Build(std::move(*records));
  }
  // The whole list is filled first, then each ID is checked; a duplicate throws, leaving the
  // map with the records before it.
  virtual void Build(std::vector<T> resultData) {
    _objectList = std::make_shared<ElementList>();
    for (T& record : resultData) _objectList->push_back(std::make_shared<T>(std::move(record)));
    _objectDic = std::make_shared<ElementDic>();
    for (const Element& e : *_objectList) {
      const K id = e->GetDataID();
      if (_objectDic->count(id)) throw std::runtime_error(TableMessages::DuplicateId(ShortTypeName(typeid(*this)), id));
      _objectDic->emplace(id, e);
    }
  }
  void Clear() override {
    _objectList.reset();
    _objectDic.reset();
  }

 protected:
  Element Lookup(const K& k) const {
    if (!_objectDic) return nullptr;
    auto it = _objectDic->find(k);
    return it == _objectDic->end() ? nullptr : it->second;
  }

 private:
  std::shared_ptr<ElementList> _objectList;
  std::shared_ptr<ElementDic> _objectDic;
};

}  // namespace NorrikLab
