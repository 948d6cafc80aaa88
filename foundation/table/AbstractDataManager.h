#pragma once
// An ID-keyed table manager, the single instance of T (created on first access, see
// NorrikLab::MonoSingleton). Initialization(sources) turns every source record J into an
// element E and registers it; lookups by ID then answer from a hash map, and GetAllObjects()
// hands out the manager's own list (one shared object, in source order) to whoever keeps it.
// Before the first Initialization there is no list and no map. Errors are std::runtime_error
// with the table's Korean messages.
#include "foundation/singleton/NorrikLab/MonoSingleton.h"
#include "foundation/table/FieldSearch.h"
#include "foundation/table/IAbstractData.h"
#include "foundation/table/TableMessages.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace NorrikLab {

template <class T, class J, class E, class K>
class AbstractDataManager : public MonoSingleton<T> {
  static_assert(std::is_base_of_v<IAbstractData<J, K>, E> && std::is_default_constructible_v<E>,
                "a table element implements IAbstractData and is default-constructible");

 public:
  using Element = std::shared_ptr<E>;
  using ElementList = std::vector<Element>;
  using ElementDic = std::unordered_map<K, Element>;

  // Starts again from empty; a duplicate ID stops it (the list then holds every element up to
  // and including the duplicate, the map those before it).
  void Initialization(const std::vector<J>& sources) {
    objectList = std::make_shared<ElementList>();
    objectDic = std::make_shared<ElementDic>();
    for (const J& source : sources) {
      auto element = std::make_shared<E>();
      element->Initialization(source);
      RegisterObject(element);
    }
  }

  virtual void RegisterObject(Element element) {
    objectList->push_back(element);
    const K id = element->GetDataID();
    if (objectDic->count(id)) throw std::runtime_error(TableMessages::DuplicateId(NorrikLab::ShortClassName<T>(), id));
    objectDic->emplace(id, std::move(element));
  }

  // False before the first Initialization.
  virtual bool ContainsObject(const K& objectID) const { return objectDic && objectDic->count(objectID) > 0; }
  // 0 before the first Initialization.
  virtual std::int32_t Count() const { return objectList ? static_cast<std::int32_t>(objectList->size()) : 0; }

  virtual Element FindObject(const K& objectId) const {
    if (!objectDic) throw std::runtime_error(TableMessages::NotInitialised(NorrikLab::ShortClassName<T>()));
    auto it = objectDic->find(objectId);
    if (it == objectDic->end()) throw std::runtime_error(TableMessages::UndefinedId(NorrikLab::ShortClassName<T>(), objectId));
    return it->second;
  }

  // The manager's own list (not a copy); nullptr before the first Initialization.
  virtual std::shared_ptr<ElementList> GetAllObjects() const { return objectList; }

  // The first element whose field `fieldname` equals `value`, or nullptr. A field of another
  // type than Q throws std::bad_cast.
  template <class Q>
  Element FindObject(const Q& value, const std::string& fieldname) const {
    const std::string field = GetFieldName(fieldname);
    if (!objectList || !HasField<E>(field)) return nullptr;
    for (const Element& e : *objectList)
      if (ReadField<SearchValue<Q>>(*e, field) == value) return e;
    return nullptr;
  }
  // Every element whose field `fieldname` equals `value`, in list order, as a new list.
  template <class Q>
  ElementList FindObjects(const Q& value, const std::string& fieldname) const {
    ElementList found;
    const std::string field = GetFieldName(fieldname);
    if (!objectList || !HasField<E>(field)) return found;
    for (const Element& e : *objectList)
      if (ReadField<SearchValue<Q>>(*e, field) == value) found.push_back(e);
    return found;
  }
  // Elements store each value under its own name in their field list.
  std::string GetFieldName(const std::string& fieldname) const { return fieldname; }

 protected:
  const std::shared_ptr<ElementList>& ObjectList() const { return objectList; }
  const std::shared_ptr<ElementDic>& ObjectDic() const { return objectDic; }

 private:
  // Text given as a literal is compared with text fields.
  template <class Q>
  using SearchValue = std::conditional_t<std::is_convertible_v<const Q&, std::string_view>, std::string, Q>;

  std::shared_ptr<ElementList> objectList;
  std::shared_ptr<ElementDic> objectDic;
};

}  // namespace NorrikLab
