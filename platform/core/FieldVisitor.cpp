#include "platform/core/FieldVisitor.h"

namespace Engine {

const EnumEntry* EnumInfo::Find(std::string_view name) const {
  for (const auto& e : entries)
    if (e.name == name) return &e;
  return nullptr;
}

const EnumEntry* EnumInfo::Find(int value) const {
  for (const auto& e : entries)
    if (e.value == value) return &e;
  return nullptr;
}

}  // namespace Engine
