#pragma once
// The console's window on the running game: read and set a field as text by "Class.Field" on
// the first live component of that class among active objects, through the class's field list,
// and call a listed method by "Class.Method". Values are JSON text: numbers, "strings",
// true/false, vectors [x,y,z], enumeration values by name, references as the target object's
// name or null, lists as arrays, records as objects. "Class.Record.Sub" reaches inside a record
// and "Class.List.2" one item of a list. Faults throw InspectorError with a clear message.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class World;
class Object;
class Component;
class FieldVisitor;

class InspectorError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Inspector {
 public:
  explicit Inspector(World& world) : world_(world) {}

  std::string Get(std::string_view path) const;
  // `value` is JSON text; text that is not JSON counts as a string. A reference is given as
  // an object's name (active objects first), a path "/Root/Child", "@Template" or null.
  void Set(std::string_view path, std::string_view value) const;
  // The method's result as JSON text, null when it returns nothing.
  std::string Call(std::string_view path, std::optional<std::string_view> argument) const;
  // What a reference field holds (nullptr when empty), e.g. the button "UIManager.Title_StartBtn".
  Object* Reference(std::string_view path) const;

 private:
  struct Target;
  Target Resolve(std::string_view path) const;
  // Hands the field the path names to `leaf`; throws when there is none.
  void Select(const Target& t, FieldVisitor& leaf) const;

  World& world_;
};

}  // namespace Engine
