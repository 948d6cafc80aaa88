/*
 * Builds tweens for transforms and hands them to the TweenService of the transform's world,
 * returning the handle that Add gives. Moves and scales are getter and setter pairs around a Ref,
 * while rotations have a tween class of their own. Kills and look-ups by component search that
 * component's world, and those by id search the current one.
 */
#include "platform/tween/Tweens.h"

#include <stdexcept>

namespace Engine::Tweens {

namespace {

// A tween of one value of a transform, read and written through the transform's own accessors.
template <class T>
Tweener Of(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(const T&), const T& to,
           float duration) {
  // The lambdas outlive this call, so they capture the Ref by value. Unary * binds tighter than
  // .*, so *ref.*get picks the member of the transform referred to.
  Ref<Transform> ref(transform);
  return transform.world().Service<TweenService>().Add(std::make_shared<ValueTween<T>>(
      transform, [ref, get] { return (*ref.*get)(); }, [ref, set](const T& v) { (*ref.*set)(v); }, to, duration));
}

Tweener Turn(Transform& transform, const Vector3& angles, float duration, RotateMode mode, bool local) {
  return transform.world().Service<TweenService>().Add(
      std::make_shared<RotateTween>(transform, angles, duration, mode, local));
}

// Gives null for a null world or when no service is found, which the callers turn into 0 or false.
TweenService* Existing(const World* world) { return world ? world->FindService<TweenService>() : nullptr; }

}  // namespace

TweenService& Service() {
  World* world = World::Current();
  if (!world) throw std::logic_error("No world to run a tween in");
  return world->Service<TweenService>();
}

Tweener Move(Transform& transform, const Vector3& to, float duration) {
  return Of(transform, &Transform::position, &Transform::SetPosition, to, duration);
}

Tweener MoveX(Transform& transform, float to, float duration) {
  Ref<Transform> ref(transform);
  return transform.world().Service<TweenService>().Add(std::make_shared<ValueTween<float>>(
      transform, [ref] { return ref->position().x; },
      [ref](const float& x) {
        // The whole position is read again at each write and only x replaced, so changes made to y
        // and z meanwhile survive. From x = 1 to 5, an eased amount of 0.5 writes 3.
        Vector3 p = ref->position();
        p.x = x;
        ref->SetPosition(p);
      },
      to, duration));
}

Tweener LocalMove(Transform& transform, const Vector3& to, float duration) {
  return Of(transform, &Transform::localPosition, &Transform::SetLocalPosition, to, duration);
}

Tweener Scale(Transform& transform, const Vector3& to, float duration) {
  return Of(transform, &Transform::localScale, &Transform::SetLocalScale, to, duration);
}

Tweener Rotate(Transform& transform, const Vector3& angles, float duration, RotateMode mode) {
  return Turn(transform, angles, duration, mode, false);
}

Tweener LocalRotate(Transform& transform, const Vector3& angles, float duration, RotateMode mode) {
  return Turn(transform, angles, duration, mode, true);
}

int Kill(const Component& target, bool complete) {
  TweenService* s = Existing(&target.world());
  return s ? s->Kill(target, complete) : 0;
}

int Kill(std::string_view id, bool complete) {
  TweenService* s = Existing(World::Current());
  return s ? s->Kill(id, complete) : 0;
}

bool IsTweening(const Component& target) {
  const TweenService* s = Existing(&target.world());
  return s && s->IsTweening(target);
}

bool IsTweening(std::string_view id) {
  const TweenService* s = Existing(World::Current());
  return s && s->IsTweening(id);
}

}  // namespace Engine::Tweens
