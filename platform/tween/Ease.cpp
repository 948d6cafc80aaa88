/*
 * Turns a linear fraction into an eased one. The evaluator settles the end points first, then
 * picks a family's in form and derives the out and in-out forms by mirroring it. Elastic and back
 * curves leave the switch early because they need their own in-out formula or the overshoot
 * parameter.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// With w = 2.75 the first hop reaches 1 at t = 1/w; the later ones dip to 0.75, 0.9375 and
// 0.984375 at their middles.
float OutBounce(float t) {
  // Four parabolic hops, each lower than the one before.
  constexpr float k = 7.5625f, w = 2.75f;
  if (t < 1 / w) return k * t * t;
  if (t < 2 / w) {
    t -= 1.5f / w;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / w) {
    t -= 2.25f / w;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / w;
  return k * t * t + 0.984375f;
}

// Negative until t = s / (s + 1): with s = 1.70158, t = 0.5 gives about -0.088, the pull back
// before the move.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

float InElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}

float InOutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  // At t = 0.5 the sine is -1, so both branches below give 0.5 and the halves meet without a jump.
  const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
  return t < 0.5f ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(-20 * t + 10) * s / 2 + 1;
}

float InExpo(float t) { return t <= 0 ? 0.0f : std::exp2(10 * t - 10); }

float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// The second half is the first one mirrored: for a quadratic in, t = 0.75 gives 1 - 0.25 / 2 =
// 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

template <int Power>
float InPow(float t) {
  return std::pow(t, static_cast<float>(Power));
}
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

bool IsKnownEase(int number) {
  return number >= static_cast<int>(Ease::Unset) && number <= static_cast<int>(Ease::InOutBounce);
}

float Evaluate(Ease ease, float t, float overshoot) {
  // Pins the ends exactly; the exponential in curve, for one, starts near 0.001 rather than at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Each family from its in form: out(t) = 1 - in(1 - t); in-out joins the two halves.
  float (*in)(float) = nullptr;
  switch (ease) {
    case Ease::InSine: case Ease::OutSine: case Ease::InOutSine: in = InSine; break;
    case Ease::InQuad: case Ease::OutQuad: case Ease::InOutQuad: in = InPow<2>; break;
    case Ease::InCubic: case Ease::OutCubic: case Ease::InOutCubic: in = InPow<3>; break;
    case Ease::InQuart: case Ease::OutQuart: case Ease::InOutQuart: in = InPow<4>; break;
    case Ease::InQuint: case Ease::OutQuint: case Ease::InOutQuint: in = InPow<5>; break;
    case Ease::InExpo: case Ease::OutExpo: case Ease::InOutExpo: in = InExpo; break;
    case Ease::InCirc: case Ease::OutCirc: case Ease::InOutCirc: in = InCirc; break;
    case Ease::InBounce: case Ease::OutBounce: case Ease::InOutBounce: in = InBounce; break;
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return Out(InElastic, t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBack: return InBack(t, overshoot);
    case Ease::OutBack: return 1 - InBack(1 - t, overshoot);
    case Ease::InOutBack: {
      // The usual in-out back widens the overshoot so each half keeps the curve's look.
      const float s = overshoot * 1.525f;
      return t < 0.5f ? InBack(2 * t, s) / 2 : 1 - InBack(2 - 2 * t, s) / 2;
    }
    default: return t;
  }
  // Relies on the enum listing in, out, in-out for each family from InSine on: OutQuad is 6, and
  // (6 - 2) % 3 = 1 selects the out form.
  const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
  return form == 0 ? in(t) : form == 1 ? Out(in, t) : InOut(in, t);
}

}  // namespace Engine
