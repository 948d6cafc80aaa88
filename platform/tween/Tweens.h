#pragma once
// The tweens game code starts, in the world of the transform (or the current world):
//   Tweens::LocalRotate(head, {0, 360, 0}, 2, RotateMode::FastBeyond360).SetEase(Ease::Linear)
//       .SetLoops(-1, LoopType::Restart);
// A transform tween has that transform as its target: Tweens::Kill(transform) stops it.
#include "platform/tween/RotateTween.h"
#include "platform/tween/TweenService.h"
#include "platform/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Engine::Tweens {

// The tween service of the current world; throws std::logic_error when there is none.
TweenService& Service();

Tweener Move(Transform& transform, const Vector3& to, float duration);
Tweener MoveX(Transform& transform, float to, float duration);
Tweener LocalMove(Transform& transform, const Vector3& to, float duration);
Tweener Scale(Transform& transform, const Vector3& to, float duration);  // local scale
Tweener Rotate(Transform& transform, const Vector3& angles, float duration, RotateMode mode = RotateMode::Fast);
Tweener LocalRotate(Transform& transform, const Vector3& angles, float duration,
                    RotateMode mode = RotateMode::Fast);

// Any float, vector or colour behind a getter and a setter, in the current world.
template <class T>
Tweener To(std::function<T()> get, std::function<void(const T&)> set, const T& to, float duration) {
  return Service().Add(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration));
}

// Kills and look-ups; a world that never tweened has nothing to find.
int Kill(const Component& target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
bool IsTweening(const Component& target);
bool IsTweening(std::string_view id);

}  // namespace Engine::Tweens
