#pragma once
// The error texts of the ID-keyed tables, with the table's class name and the ID.
#include <locale>
#include <sstream>
#include <string>
#include <string_view>

namespace NorrikLab::TableMessages {

// "[<class>]<middle><id> 입니다."
template <class Id>
std::string AboutId(std::string_view className, std::string_view middle, const Id& id) {
  std::ostringstream text;
  text.imbue(std::locale::classic());  // IDs in plain digits, whatever the global locale groups
  text << "[" << className << "]" << middle << id << " 입니다.";
  return text.str();
}

template <class Id>
std::string DuplicateId(std::string_view className, const Id& id) {
  return AboutId(className, " 이미 정의된 ID:", id);
}

template <class Id>
std::string UndefinedId(std::string_view className, const Id& id) {
  return AboutId(className, " 정의되지 않은 id:", id);
}

inline std::string NotInitialised(std::string_view className) {
  return "아직 초기화 되지 않았습니다." + std::string(className);
}

}  // namespace NorrikLab::TableMessages
