#include "ui/tweens/NorrikTweenRotation.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Methods.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/tweens/TweenSettings.h"

using namespace Engine;

BALTRIX_REGISTER_COMPONENT(NorrikTweenRotation)

void NorrikTweenRotation::SetAngle(const Vector3& angles) {
  if (IsLocal)
    transform().SetLocalEulerAngles(angles);
  else
    transform().SetEulerAngles(angles);
}

void NorrikTweenRotation::RunTween(std::function<void()> callback) {
  KillTween();
  SetAngle(StartAngle);
  const RotateMode mode = NorrikTweenSettings::ToRotateMode(RotMode);
  Tweener t = IsLocal ? Tweens::LocalRotate(transform(), EndAngle, Duration, mode)
                      : Tweens::Rotate(transform(), EndAngle, Duration, mode);
  t.SetLoops(Loop, NorrikTweenSettings::ToLoopType(LoopType))
      .SetId(TweenKey())
      .SetEase(static_cast<Ease>(EaseType))
      .SetDelay(Delay)
      .OnComplete(Completion(std::move(callback)));
}

void NorrikTweenRotation::Init(bool beKillTween) {
  if (beKillTween) KillTween();
  SetAngle(StartAngle);
}

void NorrikTweenRotation::Fields(FieldVisitor& v) {
  Field(v, "StartAngle", StartAngle);
  Field(v, "EndAngle", EndAngle);
  Field(v, "RotMode", RotMode);
  Field(v, "IsAlwaysPlay", IsAlwaysPlay);
  Field(v, "IsLocal", IsLocal);
  Field(v, "Delay", Delay);
  Field(v, "Duration", Duration);
  Field(v, "Loop", Loop);
  Field(v, "LoopType", LoopType);
  Field(v, "EaseType", EaseType);
}

void NorrikTweenRotation::Methods(MethodVisitor& m) {
  Method(m, "Init", &NorrikTweenRotation::Init);
  Method(m, "KillTween", &NorrikTweenRotation::KillTween);
}
