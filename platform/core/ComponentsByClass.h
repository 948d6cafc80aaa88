#pragma once
// The world's components by class, for finds that run every frame: the list of class T (or a
// class derived from it) is made on the first find of T, then kept up to date as components come
// and go, so a find walks only its matches, in creation order. Which lists a component belongs to
// is worked out once per concrete class.
#include "platform/core/TypeAddressCache.h"

#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;

class ComponentsByClass {
 public:
  // `c` is the newest component of the world: the lists keep creation order.
  void Add(Component& c);
  void Remove(Component& c);

  // The components that are a T, in creation order; `all` is every component of the world (holes
  // allowed), walked the first time T is asked for.
  template <class T>
  const std::vector<Component*>& Of(const std::vector<Component*>& all) {
    return Of(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }, all);
  }

 private:
  using Is = bool (*)(Component*);
  struct List {
    Is is;
    std::vector<Component*> members;       // creation order; null where one left
    std::vector<std::uint64_t> serials;    // members' creation numbers, for finding one that leaves
    std::size_t holes = 0;
  };
  struct ClassLists {
    std::size_t checked = 0;           // lists_ whose membership is known
    std::vector<std::size_t> lists;    // those it belongs to
  };
  const std::vector<Component*>& Of(std::type_index type, Is is, const std::vector<Component*>& all);
  // The lists of c's class (its entry in classes_ is remembered in c: a removal needs no lookup).
  ClassLists& ListsOf(Component& c);

  std::vector<List> lists_;
  std::unordered_map<std::type_index, std::size_t> listOf_;
  std::vector<ClassLists> classes_;
  std::unordered_map<std::type_index, std::size_t> classOf_;
  TypeAddressCache<std::size_t> classSlots_;  // classOf_, looked up by type_info address first
};

}  // namespace Engine
