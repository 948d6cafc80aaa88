#pragma once
// A value per type for lookups made for every new object: hashing a std::type_index hashes the
// type's mangled name, while a type's type_info has one address within a module. The cache is
// keyed by that address and asks the slow lookup (by type_index) for each address it has not
// seen, so a type reached through a second type_info still finds the same value.
#include <optional>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

template <class V>
class TypeAddressCache {
 public:
  // The value for `type`: the cached one, or slow() kept when it gives one.
  template <class Slow>
  std::optional<V> Get(const std::type_info& type, Slow&& slow) {
    if (auto it = values_.find(&type); it != values_.end()) return it->second;
    std::optional<V> v = slow();
    if (v) values_.emplace(&type, *v);
    return v;
  }

 private:
  std::unordered_map<const std::type_info*, V> values_;
};

}  // namespace Engine
