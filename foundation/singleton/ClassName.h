#pragma once
// The short and the namespace-qualified ("NorrikLab.AdsManager") name of a class, for singleton
// object names and messages. Components give theirs through BALTRIX_COMPONENT(_NS); a plain class
// may declare StaticClassName (and StaticFullClassName) itself, else its C++ name is used.
#include <string>
#include <string_view>
#include <typeinfo>

namespace NorrikLab {

// "Baltrix::Table_StageManager" from the compiler's type name, as "Baltrix.Table_StageManager".
std::string QualifiedTypeName(const std::type_info& type);
// The last part of a qualified name, template arguments dropped: "Table_StageManager".
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortClassName() {
  if constexpr (requires { T::StaticClassName; })
    return std::string(T::StaticClassName);
  else
    return ShortTypeName(typeid(T));
}

template <class T>
std::string FullClassName() {
  if constexpr (requires { T::StaticFullClassName; })
    return std::string(T::StaticFullClassName);
  else if constexpr (requires { T::StaticClassName; })
    return std::string(T::StaticClassName);
  else
    return QualifiedTypeName(typeid(T));
}

}  // namespace NorrikLab
