#pragma once
// One field list per class serves every reader of fields: the template/scene loader, the console
// inspector, BaseBehaviour's clean-up, the table importers. A class lists its fields, in
// declaration order and with their game names, in `void Fields(FieldVisitor&)` through the
// `Field(v, "Name", member)` helpers of Fields.h; a derived class lists its base's fields first.
#include "platform/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
class GameObject;
class FieldVisitor;

struct EnumEntry {
  int value;
  std::string_view name;
};

// Names of an enumeration's values, in declaration order.
struct EnumInfo {
  std::string_view typeName;
  std::vector<EnumEntry> entries;
  bool flags = false;

  const EnumEntry* Find(std::string_view name) const;
  const EnumEntry* Find(int value) const;
};

class EnumAccess {
 public:
  virtual ~EnumAccess() = default;
  virtual int Get() const = 0;
  virtual void Set(int value) = 0;
  virtual const EnumInfo& Info() const = 0;
};

// A reference field (Ref<GameObject>, Ref<Transform>, Ref<SomeComponent>).
class RefAccess {
 public:
  virtual ~RefAccess() = default;
  virtual Object* Get() const = 0;
  // Points the field at `target` (a scene object) or, for a component field, at that object's
  // component of the field's class. False when the object has no such component.
  virtual bool SetFromObject(GameObject* target) = 0;
  // Points the field at exactly this object or component (copies keep which of several
  // components of one class a field meant). False when it is not of the field's class.
  virtual bool Set(Object* target) = 0;
  virtual std::string_view TargetType() const = 0;
  virtual void Reset() = 0;
};

// A list (std::vector, resizable) or an array (std::array, fixed length).
class ListAccess {
 public:
  virtual ~ListAccess() = default;
  virtual std::size_t Size() const = 0;
  virtual bool Resizable() const = 0;
  virtual void Resize(std::size_t n) = 0;
  // A list loses its elements; an array keeps its length with every element reset.
  virtual void Empty() = 0;
  // Visits element i as an unnamed field.
  virtual void VisitElement(std::size_t i, FieldVisitor& v) = 0;
};

// A nested record: any type with its own Fields().
class RecordAccess {
 public:
  virtual ~RecordAccess() = default;
  virtual void Fields(FieldVisitor& v) = 0;
  virtual void Reset() = 0;
  virtual std::string_view TypeName() const = 0;
};

// Anything else (dictionaries, sets, callbacks): it can only be emptied.
class OpaqueAccess {
 public:
  virtual ~OpaqueAccess() = default;
  virtual void Reset() = 0;
  // Dictionaries and sets are emptied in place, other values reset to their empty value.
  virtual bool IsContainer() const = 0;
};

// A shared pointer field (std::shared_ptr<T>): several owners may hold the same list or record.
class SharedAccess {
 public:
  virtual ~SharedAccess() = default;
  virtual bool HasTarget() const = 0;
  // Visits the pointee, when there is one, as an unnamed field.
  virtual void VisitTarget(FieldVisitor& v) = 0;
  // Drops this owner's pointer; the pointee lives on for the other owners.
  virtual void Reset() = 0;
};

// The values a float field may take, declared with the field: readers of outside values refuse
// the others.
struct FloatRange {
  float min, max;
};

// Every hook does nothing by default, so a visitor overrides only what it looks at.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(std::string_view, bool&) {}
  virtual void Visit(std::string_view, std::int32_t&) {}
  virtual void Visit(std::string_view, float&) {}
  // A float with its range; a visitor that does not check values sees a plain float.
  virtual void VisitRanged(std::string_view name, float& value, FloatRange) { Visit(name, value); }
  virtual void Visit(std::string_view, double&) {}
  virtual void Visit(std::string_view, std::string&) {}
  virtual void Visit(std::string_view, Vector2&) {}
  virtual void Visit(std::string_view, Vector3&) {}
  virtual void Visit(std::string_view, Vector4&) {}
  virtual void Visit(std::string_view, Quaternion&) {}
  virtual void Visit(std::string_view, Color&) {}
  virtual void VisitEnum(std::string_view, EnumAccess&) {}
  virtual void VisitRef(std::string_view, RefAccess&) {}
  virtual void VisitList(std::string_view, ListAccess&) {}
  virtual void VisitRecord(std::string_view, RecordAccess&) {}
  virtual void VisitOpaque(std::string_view, OpaqueAccess&) {}
  virtual void VisitShared(std::string_view, SharedAccess&) {}
};

}  // namespace Engine

// Names of an enumeration's values, next to its declaration and in its namespace:
//   BALTRIX_ENUM(ThemaColor, {0, "BLUE"}, {1, "GREEN"})
#define BALTRIX_ENUM(Enum, ...)                                        \
  inline const ::Engine::EnumInfo& EnumInfoOf(Enum*) {                 \
    static const ::Engine::EnumInfo info{#Enum, {__VA_ARGS__}, false}; \
    return info;                                                       \
  }
#define BALTRIX_FLAGS_ENUM(Enum, ...)                                 \
  inline const ::Engine::EnumInfo& EnumInfoOf(Enum*) {                \
    static const ::Engine::EnumInfo info{#Enum, {__VA_ARGS__}, true}; \
    return info;                                                      \
  }
