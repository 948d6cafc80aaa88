/*
 * Looks up enumeration entries by name or value, the first match winning and null meaning none,
 * and reports a field kind that a visitor cannot handle by throwing.
 */
#include "platform/core/FieldVisitor.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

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

void FieldVisitor::Unhandled(std::string_view field, std::string_view kind) {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free; on failure the mangled name is
  // used.
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  throw std::logic_error(std::string(status == 0 ? plain.get() : mangled) + " does not handle the " + std::string(kind) +
                         " field '" + std::string(field.empty() ? "(element)" : field) + "'");
}

}  // namespace Engine
