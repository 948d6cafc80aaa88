// Enumerations and flags of GameUtility.
#include "foundation/utility/GameUtility.h"

std::optional<int> GameUtility::GetEnumValue(const Engine::EnumInfo& type, std::string_view text, bool isGetDefault) {
  std::optional<int> found;
  for (const Engine::EnumEntry& e : type.entries)
    if (e.name == text) found = e.value;
  if (!found && isGetDefault && !type.entries.empty()) found = type.entries.front().value;
  return found;
}

// The type is looked up in the process-wide registry first, so a name that was never registered
// gives nothing even when isGetDefault is set.
std::optional<int> GameUtility::GetEnumValue(std::string_view typeName, std::string_view text, bool isGetDefault) {
  const Engine::EnumInfo* type = GetEnumType(typeName);
  return type ? GetEnumValue(*type, text, isGetDefault) : std::nullopt;
}

std::optional<int> GameUtility::GetEnumValue(const Engine::EnumInfo& type, int value) {
  const Engine::EnumEntry* e = type.Find(value);
  return e ? std::optional<int>(e->value) : std::nullopt;
}

std::optional<int> GameUtility::GetEnumValueByIndex(const Engine::EnumInfo& type, int index) {
  // Clamped before the cast, because a negative int would become a huge size_t. With three
  // entries, index -5 gives the first value and index 3 gives nothing.
  const std::size_t i = static_cast<std::size_t>(std::max(index, 0));
  return i < type.entries.size() ? std::optional<int>(type.entries[i].value) : std::nullopt;
}

int GameUtility::SetFlag(int srcFlag, std::span<const int> flags) {
  // -1 has every bit set, so OR-ing onto it would change nothing; -1 with flags 1 and 4 gives 5.
  int out = srcFlag == -1 ? 0 : srcFlag;
  for (int f : flags) out |= f;
  return out;
}

int GameUtility::UnsetFlag(int srcFlag, std::span<const int> flags) {
  // Here -1 is taken as it stands: clearing flag 1 from it leaves -2.
  for (int f : flags) srcFlag &= ~f;
  return srcFlag;
}
