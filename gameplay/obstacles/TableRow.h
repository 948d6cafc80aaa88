#pragma once
// Rows addressed as the layouts and table records address them: by number from 1, that is
// position plus one. A number outside the list is a clear error instead of a stray read.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/tables/TableManager.h"

namespace Baltrix {

template <class List>
auto& RowByNumber(List& list, std::int32_t number, std::string_view what) {
  if (number < 1 || static_cast<std::size_t>(number) > list.size())
    throw std::out_of_range(std::string(what) + " " + std::to_string(number) + " does not exist (" +
                            std::to_string(list.size()) + " rows)");
  return list[static_cast<std::size_t>(number - 1)];
}

// The scene's table manager; an obstacle started without one is an error of the scene.
inline TableManager& Tables() {
  auto* tables = TableManager::Instance();
  if (!tables) throw std::logic_error("no TableManager in the scene");
  return *tables;
}

}  // namespace Baltrix
