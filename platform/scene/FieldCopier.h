#pragma once
// Copies every field value of one component into another of the same class through their field
// list: the values are recorded flat, in list order, then replayed. References found in `remap`
// are redirected (to the copy of their target); the others keep their target. Dictionaries,
// sets and callbacks are not copied, as the editor does not keep them either.
#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Engine {

class Object;
class Component;

class FieldCopier {
 public:
  using Remap = std::unordered_map<const Object*, Object*>;

  void Copy(Component& from, Component& to, const Remap& remap);

 private:
  using Value = std::variant<bool, std::int32_t, float, double, std::string, Vector2, Vector3, Vector4, Quaternion,
                             Color, Object*, std::size_t>;
  friend class FieldRecorder;
  friend class FieldReplayer;
  std::vector<Value> values_;  // kept between copies to save allocations
};

}  // namespace Engine
