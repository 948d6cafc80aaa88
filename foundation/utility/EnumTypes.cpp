/*
 * Keeps a mutex-guarded list of enum descriptions, searched by exact type name, and separately
 * resolves entry names to values ignoring case.
 */
#include "foundation/utility/EnumTypes.h"

#include "foundation/utility/TextCase.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct Registry {
  std::mutex mutex;
  // Not owned: a registered description must outlive every later search.
  std::vector<const Engine::EnumInfo*> types;
};

Registry& registry() {
  // Built on first use, so registering during static initialisation works in any order.
  static Registry r;
  return r;
}

}  // namespace

void EnumTypes::Register(const Engine::EnumInfo& info) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // Compares addresses: distinct descriptions sharing a type name both stay, and Find returns the
  // earlier.
  if (std::find(r.types.begin(), r.types.end(), &info) == r.types.end()) r.types.push_back(&info);
}

const Engine::EnumInfo* EnumTypes::Find(std::string_view typeName) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  for (const Engine::EnumInfo* info : r.types)
    if (info->typeName == typeName) return info;
  return nullptr;
}

std::optional<int> EnumTypes::ValueIgnoringCase(const Engine::EnumInfo& info, std::string_view name) {
  // Among names differing only in case, the first listed wins.
  for (const Engine::EnumEntry& e : info.entries)
    if (EqualIgnoringCase(e.name, name)) return e.value;
  return std::nullopt;
}
