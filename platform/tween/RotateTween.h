#pragma once
// A rotation tween of a transform, in the world or relative to the parent, to Euler angles in
// degrees. The rotate mode says how the way there is found; incremental loops repeat the same
// turn from where the last loop ended, so an endless incremental tween keeps turning one way.
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace Engine {

enum class RotateMode {
  Fast = 0,           // the shortest turn to the target rotation
  FastBeyond360 = 1,  // angle by angle from the start angles, whole turns included
  WorldAxisAdd = 2,   // the angles are a turn to add around the world axes
  LocalAxisAdd = 3,   // the angles are a turn to add around the object's own axes
};

class RotateTween final : public Tween {
 public:
  RotateTween(Transform& transform, const Vector3& angles, float duration, RotateMode mode, bool local);

 private:
  void Begin() override;
  void Apply(std::int64_t loop, float eased) override;
  Quaternion Read() const;
  // The rotation after `loop` whole loops and the eased part of the next.
  Quaternion Turned(std::int64_t loop, float eased);

  Ref<Transform> transform_;
  Vector3 angles_;
  RotateMode mode_;
  bool local_;

  Quaternion start_{1, 0, 0, 0};
  Vector3 startAngles_{0, 0, 0};
  Vector3 fastAxis_{0, 1, 0};
  double fastRadians_ = 0;
  Quaternion step_{1, 0, 0, 0};  // one whole loop's turn in the add modes
  Quaternion loopBase_{1, 0, 0, 0};  // step_ applied `baseLoop_` times
  std::int64_t baseLoop_ = 0;
  Quaternion parent_{1, 0, 0, 0};  // world rotation of the parent, for world axes of a local tween
};

}  // namespace Engine
