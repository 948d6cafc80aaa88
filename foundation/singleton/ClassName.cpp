/*
 * Makes readable class names from type_info: the name is demangled, cut at the first '<' and
 * written with dots for "::". ShortTypeName then keeps what follows the last dot, or the whole
 * name if there is none.
 */
#include "foundation/singleton/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace NorrikLab {

std::string QualifiedTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc buffer, hence std::free as the deleter. If it fails, the raw
  // type name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Template arguments are not part of a class's name.
  if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

std::string ShortTypeName(const std::type_info& type) {
  std::string full = QualifiedTypeName(type);
  auto dot = full.rfind('.');
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace NorrikLab
