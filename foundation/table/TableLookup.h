#pragma once
// Looking a record up by a key or a position that may come from outside the tables (the
// profile, the console): a miss throws std::out_of_range naming the table and what was asked,
// where the library's own at() says only "unordered_map::at" or "vector::_M_range_check".
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace TableLookup {

template <class Map>
const typename Map::mapped_type& At(const Map& map, const typename Map::key_type& key, std::string_view table) {
  const auto it = map.find(key);
  if (it != map.end()) return it->second;
  std::string asked;
  if constexpr (std::is_enum_v<typename Map::key_type> || std::is_integral_v<typename Map::key_type>)
    asked = std::to_string(static_cast<long long>(key));
  else
    asked = "\"" + std::string(key) + "\"";
  throw std::out_of_range(std::string(table) + " has no entry " + asked);
}

template <class T>
const T& At(const std::vector<T>& list, std::int64_t position, std::string_view table) {
  if (position < 0 || static_cast<std::uint64_t>(position) >= list.size())
    throw std::out_of_range(std::string(table) + " has no position " + std::to_string(position) + " (it holds " +
                            std::to_string(list.size()) + ")");
  return list[static_cast<std::size_t>(position)];
}

}  // namespace TableLookup
