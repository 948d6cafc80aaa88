#pragma once
// Component types by name, for the scene and template files and the console. A component's .cpp
// says BALTRIX_REGISTER_COMPONENT(Class) once; the type is then known by its short name and, for
// a class in a namespace, by its qualified name ("NorrikLab.AdsManager"). Transform is built into
// every object and is not registered.
#include "platform/core/Component.h"

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  enum class Lookup { Known, Unknown, Ambiguous };

  static void Register(std::string_view shortName, std::string_view fullName, const std::type_info& type,
                       Factory factory);
  // A new component of the named type; nullptr when the name is unknown, or when classes of two
  // namespaces share that short name (the qualified name still works).
  static std::unique_ptr<Component> Create(std::string_view name);
  static Lookup Find(std::string_view name);
  // A new component of exactly the type of `c` (for copies); nullptr when that type is not
  // registered.
  static std::unique_ptr<Component> CreateLike(const Component& c);
  // One new component of every registered type, in no particular order (checks over all types).
  static std::vector<std::unique_ptr<Component>> CreateEach();
};

template <class T>
struct ComponentRegistrar {
  ComponentRegistrar() {
    std::string_view full = T::StaticClassName;
    if constexpr (requires { T::StaticFullClassName; }) full = T::StaticFullClassName;
    ComponentRegistry::Register(T::StaticClassName, full, typeid(T),
                                [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
  }
};

}  // namespace Engine

#define BALTRIX_REGISTRAR_NAME_(line) baltrixComponentRegistrar_##line
#define BALTRIX_REGISTRAR_NAME(line) BALTRIX_REGISTRAR_NAME_(line)
// At namespace scope in the component's .cpp, once per class.
#define BALTRIX_REGISTER_COMPONENT(Class) \
  [[maybe_unused]] static const ::Engine::ComponentRegistrar<Class> BALTRIX_REGISTRAR_NAME(__LINE__){};
