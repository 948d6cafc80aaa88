/*
 * Each concrete class gets a slot in classes_ that caches which lists it belongs to, so Add and
 * Remove run a type test only for lists the class has not met yet. Remove leaves a null in place,
 * and Of squeezes the nulls out before it hands the list over.
 */
#include "platform/core/ComponentsByClass.h"

#include "platform/core/Component.h"

#include <algorithm>

namespace Engine {

ComponentsByClass::ClassLists& ComponentsByClass::ListsOf(Component& c) {
  if (c.classSlot_ >= classes_.size()) {
    c.classSlot_ = *classSlots_.Get(typeid(c), [&]() -> std::optional<std::size_t> {
      const auto [at, made] = classOf_.try_emplace(typeid(c), classes_.size());
      if (made) classes_.emplace_back();
      return at->second;
    });
  }
  ClassLists& lists = classes_[c.classSlot_];
  // lists_ only grows, so checked marks where the last call stopped: with 5 lists and checked at
  // 3, only lists 3 and 4 are tested, and the answer serves the whole class.
  for (; lists.checked < lists_.size(); ++lists.checked)
    if (lists_[lists.checked].is(&c)) lists.lists.push_back(lists.checked);
  return lists;
}

void ComponentsByClass::Add(Component& c) {
  for (std::size_t l : ListsOf(c).lists) {
    lists_[l].members.push_back(&c);
    lists_[l].serials.push_back(c.serial_);
  }
}

void ComponentsByClass::Remove(Component& c) {
  for (std::size_t l : ListsOf(c).lists) {
    List& list = lists_[l];
    // The binary search needs ascending serials, which is why a removal keeps the serial beside
    // its nulled member.
    const auto at = std::lower_bound(list.serials.begin(), list.serials.end(), c.serial_);
    const std::size_t i = static_cast<std::size_t>(at - list.serials.begin());
    if (at == list.serials.end() || *at != c.serial_ || list.members[i] != &c) continue;
    list.members[i] = nullptr;
    ++list.holes;
  }
}

const std::vector<Component*>& ComponentsByClass::Of(std::type_index type, Is is, const std::vector<Component*>& all) {
  auto found = listOf_.find(type);
  if (found == listOf_.end()) {
    List list{is, {}, {}, 0};
    for (Component* c : all)
      if (c && is(c)) {
        list.members.push_back(c);
        list.serials.push_back(c->serial_);
      }
    found = listOf_.emplace(type, lists_.size()).first;
    lists_.push_back(std::move(list));
  }
  List& list = lists_[found->second];
  if (list.holes) {
    // Closes the gaps in order: A, null, C becomes A, C with kept at 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.members.size(); ++i)
      if (list.members[i]) {
        list.members[kept] = list.members[i];
        list.serials[kept++] = list.serials[i];
      }
    list.members.resize(kept);
    list.serials.resize(kept);
    list.holes = 0;
  }
  return list.members;
}

}  // namespace Engine
