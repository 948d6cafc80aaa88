#pragma once
// A tween of any value read and written through a getter and a setter: transform values, and
// later rect sizes, material colours and parameters. The start value is read when the delay ends.
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <utility>

namespace Engine {

namespace TweenMath {
// The value `amount` changes along from `from`; float and glm vectors use their own arithmetic.
template <class T>
T Along(const T& from, const T& change, float amount) {
  return from + change * amount;
}
inline Color Along(const Color& from, const Color& change, float amount) {
  return {from.r + change.r * amount, from.g + change.g * amount, from.b + change.b * amount,
          from.a + change.a * amount};
}
template <class T>
T Change(const T& from, const T& to) {
  return to - from;
}
inline Color Change(const Color& from, const Color& to) {
  return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
}
}  // namespace TweenMath

template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> get, std::function<void(const T&)> set, T to, float duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}
  // For a value that belongs to `subject`: the tween stops when it is destroyed.
  ValueTween(Object& subject, std::function<T()> get, std::function<void(const T&)> set, T to, float duration)
      : ValueTween(std::move(get), std::move(set), to, duration) {
    SetSubject(subject);
  }

 private:
  void Begin() override {
    from_ = get_();
    change_ = TweenMath::Change(from_, to_);
  }
  void Apply(std::int64_t loop, float eased) override {
    set_(TweenMath::Along(from_, change_, static_cast<float>(static_cast<double>(loop) + eased)));
  }

  std::function<T()> get_;
  std::function<void(const T&)> set_;
  T to_, from_{}, change_{};
};

}  // namespace Engine
