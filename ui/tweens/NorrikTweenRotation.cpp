/*
 * Runs a rotation tween from StartAngle to EndAngle, in local or world space as IsLocal says.
 * RunTween stops the old tween, sets the start pose, then builds the new tween from the fields and
 * files it under TweenKey.
 */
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
  // The tween below is given only an end angle, so the start has to be on the transform first, in
  // the same space that IsLocal picks for the tween.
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

// Returns to the start pose without starting a tween; with false, a running tween is kept and can
// turn the object away again.
void NorrikTweenRotation::Init(bool beKillTween) {
  if (beKillTween) KillTween();
  SetAngle(StartAngle);
}

void NorrikTweenRotation::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, StartAngle);
  BALTRIX_FIELD(v, EndAngle);
  BALTRIX_FIELD(v, RotMode);
  BALTRIX_FIELD(v, IsAlwaysPlay);
  BALTRIX_FIELD(v, IsLocal);
  BALTRIX_FIELD(v, Delay);
  BALTRIX_FIELD(v, Duration);
  BALTRIX_FIELD(v, Loop);
  BALTRIX_FIELD(v, LoopType);
  BALTRIX_FIELD(v, EaseType);
}

void NorrikTweenRotation::Methods(MethodVisitor& m) {
  Method(m, "Init", &NorrikTweenRotation::Init);
  Method(m, "KillTween", &NorrikTweenRotation::KillTween);
}
