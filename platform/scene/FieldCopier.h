#pragma once
// Copies every field value of one component into another of the same class through their field
// list: the values are recorded flat, in list order, then replayed. References found in `remap`
// are redirected (to the copy of their target); the others keep their target. What a shared
// pointer points at is copied into the copy's own pointee. Dictionaries, sets and callbacks are
// not copied, as the editor does not keep them either.
#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class Object;
class Component;

// Originals of a copied subtree and their copies: Add them all, Seal, then look up.
class Remap {
 public:
  Remap() { pairs_.reserve(32); }
  void Add(const Object* original, Object* copy) { pairs_.emplace_back(original, copy); }
  void Seal();
  // The copy of `original`, or nullptr when it lies outside the copied subtree.
  Object* Find(const Object* original) const;

 private:
  std::vector<std::pair<const Object*, Object*>> pairs_;  // sorted by original once sealed
};

class FieldCopier {
 public:
  FieldCopier() { values_.reserve(64); }
  void Copy(Component& from, Component& to, const Remap& remap) {
    Record(from);
    Replay(to, remap);
  }
  // Record then Replay into the same component puts back what it held (an undo).
  void Record(Component& from);
  void Replay(Component& to, const Remap& remap = {});

 private:
  using Value = std::variant<bool, std::int32_t, float, double, std::string, Vector2, Vector3, Vector4, Quaternion,
                             Color, Object*, std::size_t>;
  friend class FieldRecorder;
  friend class FieldReplayer;
  std::vector<Value> values_;  // kept between copies to save allocations
};

}  // namespace Engine
