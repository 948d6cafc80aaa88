/*
 * Keeps two tables of component factories, one by name and one by exact type, both filled by
 * Register. Find and Create go through the names, where a clash makes a name unusable; CreateLike
 * and CreateEach go through the types, so name clashes do not affect them.
 */
#include "platform/core/ComponentRegistry.h"

#include "platform/core/TypeAddressCache.h"

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Engine {

namespace {

struct Entry {
  ComponentRegistry::Factory factory = nullptr;
  bool ambiguous = false;
};

// Type registries: filled by static registrars before main, read afterwards.
std::map<std::string, Entry, std::less<>>& entries() {
  // A local static is built on first use, so registrars in different source files may run in any
  // order before main.
  static std::map<std::string, Entry, std::less<>> map;
  return map;
}

std::unordered_map<std::type_index, ComponentRegistry::Factory>& byType() {
  static std::unordered_map<std::type_index, ComponentRegistry::Factory> map;
  return map;
}

void Add(std::string_view name, ComponentRegistry::Factory factory) {
  auto [it, fresh] = entries().try_emplace(std::string(name), Entry{factory, false});
  // Repeating the same factory is harmless. If A.Door and B.Door both register, "Door" becomes
  // ambiguous while the two qualified names still work.
  if (!fresh && it->second.factory != factory) it->second.ambiguous = true;
}

}  // namespace

void ComponentRegistry::Register(std::string_view shortName, std::string_view fullName, const std::type_info& type,
                                 Factory factory) {
  byType().emplace(type, factory);
  Add(shortName, factory);
  if (fullName != shortName) Add(fullName, factory);
}

ComponentRegistry::Lookup ComponentRegistry::Find(std::string_view name) {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  auto it = entries().find(name);
  if (it == entries().end()) return Lookup::Unknown;
  return it->second.ambiguous ? Lookup::Ambiguous : Lookup::Known;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  auto it = entries().find(name);
  if (it == entries().end() || it->second.ambiguous) return nullptr;
  return it->second.factory();
}

std::unique_ptr<Component> ComponentRegistry::CreateLike(const Component& c) {
  // Per thread: the registry is read-only after start-up, the cache is not.
  thread_local TypeAddressCache<Factory> factories;
  // typeid of the reference gives the object's dynamic type, so a derived component is not
  // mistaken for its base.
  const std::optional<Factory> factory = factories.Get(typeid(c), [&]() -> std::optional<Factory> {
    auto it = byType().find(typeid(c));
    if (it == byType().end()) return std::nullopt;
    return it->second;
  });
  return factory ? (*factory)() : nullptr;
}

std::vector<std::unique_ptr<Component>> ComponentRegistry::CreateEach() {
  std::vector<std::unique_ptr<Component>> out;
  for (const auto& [type, factory] : byType()) out.push_back(factory());
  return out;
}


}  // namespace Engine
