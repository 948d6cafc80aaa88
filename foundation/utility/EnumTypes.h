#pragma once
// Enumerations by their type name, for helpers that get the name as text. A type is known once
// its EnumInfo has been asked for through InfoOf<E>() or added with Register; this registry is
// process-wide, like the component registry.
#include "platform/core/FieldVisitor.h"

#include <optional>
#include <string_view>

class EnumTypes {
 public:
  template <class E>
  static const Engine::EnumInfo& InfoOf() {
    const Engine::EnumInfo& info = EnumInfoOf(static_cast<E*>(nullptr));
    Register(info);
    return info;
  }
  static void Register(const Engine::EnumInfo& info);
  // The first type registered under that name; nullptr when none.
  static const Engine::EnumInfo* Find(std::string_view typeName);
  static std::optional<int> ValueIgnoringCase(const Engine::EnumInfo& info, std::string_view name);
};
