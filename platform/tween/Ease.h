#pragma once
// The standard easing curves, numbered as editor data stores them: 0 unset (the service's
// default curve), 1 linear, then the in, out and in-out forms of each family from 2 to 31.
// Every curve maps 0 to 0 and 1 to 1; elastic and back overshoot in between.
namespace Engine {

enum class Ease {
  Unset = 0,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// Whether an editor number names a curve (Unset included).
bool IsKnownEase(int number);

// The eased fraction for t in [0, 1]. `overshoot` shapes the back curves only. Unset and unknown
// numbers read as linear here; tweens resolve Unset to their service's default first.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace Engine
