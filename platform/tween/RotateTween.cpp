/*
 * Computes a transform's rotation from a start captured when the tween begins, a count of finished
 * loops and the eased part of the current one. Beginning prepares what the chosen mode needs: an
 * axis and angle, start angles, or the turn of one loop. Each update rebuilds the rotation from
 * that start, so errors don't pile up in the transform.
 */
#include "platform/tween/RotateTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

RotateTween::RotateTween(Transform& transform, const Vector3& angles, float duration, RotateMode mode, bool local)
    : Tween(duration), transform_(transform), angles_(angles), mode_(mode), local_(local) {
  SetSubject(transform);
}

Quaternion RotateTween::Read() const { return local_ ? transform_->localRotation() : transform_->rotation(); }

void RotateTween::Begin() {
  start_ = Read();
  loopBase_ = QuaternionIdentity();
  baseLoop_ = 0;
  switch (mode_) {
    case RotateMode::Fast: {
      // The turn that carries the start onto the target, taken the short way round.
      Quaternion delta = glm::normalize(Euler(angles_) * glm::inverse(start_));
      // A quaternion and its negative are the same rotation, and a negative w means more than half
      // a turn: 270 degrees becomes 90 the other way.
      if (delta.w < 0) delta = -delta;
      const float half = std::acos(std::clamp(delta.w, -1.0f, 1.0f));
      // Start and target practically coincide when this is near zero; dividing by it would give no
      // usable axis.
      const float s = std::sin(half);
      fastRadians_ = s > 1e-6f ? 2.0 * half : 0.0;
      fastAxis_ = s > 1e-6f ? Vector3(delta.x, delta.y, delta.z) / s : Vec3::up;
      break;
    }
    case RotateMode::FastBeyond360:
      startAngles_ = EulerAngles(start_);
      break;
    case RotateMode::WorldAxisAdd:
      step_ = Euler(angles_);
      parent_ = local_ && transform_->parent() ? transform_->parent()->rotation() : QuaternionIdentity();
      break;
    case RotateMode::LocalAxisAdd:
      step_ = Euler(angles_);
      break;
  }
}

Quaternion RotateTween::Turned(std::int64_t loop, float eased) {
  const double amount = static_cast<double>(loop) + eased;
  switch (mode_) {
    case RotateMode::Fast: {
      // Whole turns drop out, which keeps an endless incremental spin precise.
      const double radians = std::fmod(fastRadians_ * amount, 2 * std::numbers::pi);
      return glm::angleAxis(static_cast<float>(radians), fastAxis_) * start_;
    }
    case RotateMode::FastBeyond360: {
      Vector3 angles;
      for (int i = 0; i < 3; ++i) {
        const double change = static_cast<double>(angles_[i]) - startAngles_[i];
        // Start 10, target 370 and amount 1.5 make 10 + 540 = 550, reduced to 190.
        angles[i] = static_cast<float>(std::fmod(startAngles_[i] + change * amount, 360.0));
      }
      return Euler(angles);
    }
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
      break;
  }
  // The cached product only grows forwards, so an earlier loop has to rebuild it from identity.
  if (loop < baseLoop_) {
    loopBase_ = QuaternionIdentity();
    baseLoop_ = 0;
  }
  for (; baseLoop_ < loop; ++baseLoop_) loopBase_ = glm::normalize(step_ * loopBase_);
  // At eased 1 this equals step_, so one loop ends exactly where the next begins.
  const Quaternion part = Euler(angles_ * eased);
  if (mode_ == RotateMode::LocalAxisAdd) return start_ * loopBase_ * part;
  // World axes turn from the left. For a local tween the parent's rotation is applied, the turn
  // made in world space, and the parent taken off again, using its rotation as it was at the
  // beginning.
  return glm::inverse(parent_) * part * loopBase_ * parent_ * start_;
}

void RotateTween::Apply(std::int64_t loop, float eased) {
  const Quaternion q = glm::normalize(Turned(loop, eased));
  if (local_)
    transform_->SetLocalRotation(q);
  else
    transform_->SetRotation(q);
}

}  // namespace Engine
