/*
 * Runs a scale tween from StartScale to EndScale, eased by a numbered ease or by the keys in
 * Curve. RunTween stops the old tween and sets the start scale before building the new one, since
 * the tween itself is given only the end scale.
 */
#include "ui/tweens/NorrikTweenScale.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Methods.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/tweens/TweenSettings.h"

using namespace Engine;

BALTRIX_REGISTER_COMPONENT(NorrikTweenScale)

float NorrikTweenScale::EvaluateCurve(float t) const {
  if (Curve.size() < 2) return t;
  if (t <= Curve.front().x) return Curve.front().y;
  for (std::size_t i = 1; i < Curve.size(); ++i) {
    const Vector2 a = Curve[i - 1], b = Curve[i];
    // With keys (0.5, 1) and (1, 0), t = 0.75 gives 1 - 1 * 0.25 / 0.5 = 0.5. The b.x > a.x test
    // keeps a zero span out of the division.
    if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
  }
  return Curve.back().y;
}

void NorrikTweenScale::RunTween(std::function<void()> callback) {
  KillTween();
  transform().SetLocalScale(StartScale);
  Tweener t = Tweens::Scale(transform(), EndScale, Duration);
  t.SetId(TweenKey());
  // The lambda keeps the life record beside the raw this pointer and reads Curve only while the
  // record says alive; after that it answers f, a linear ease.
  if (UseAnimationCurve)
    t.SetEase([this, alive = life()](float f) { return alive->alive ? EvaluateCurve(f) : f; });
  else
    t.SetEase(static_cast<Ease>(EaseType));
  t.SetLoops(Loop, NorrikTweenSettings::ToLoopType(LoopType)).SetDelay(Delay).OnComplete(Completion(std::move(callback)));
}

void NorrikTweenScale::Init(bool beKillTween) {
  if (beKillTween) KillTween();
  transform().SetLocalScale(StartScale);
}

void NorrikTweenScale::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, StartScale);
  BALTRIX_FIELD(v, EndScale);
  BALTRIX_FIELD(v, IsAlwaysPlay);
  BALTRIX_FIELD(v, Delay);
  BALTRIX_FIELD(v, Duration);
  BALTRIX_FIELD(v, Loop);
  BALTRIX_FIELD(v, LoopType);
  BALTRIX_FIELD(v, EaseType);
  BALTRIX_FIELD(v, UseAnimationCurve);
  BALTRIX_FIELD(v, Curve);
}

void NorrikTweenScale::Methods(MethodVisitor& m) {
  Method(m, "Init", &NorrikTweenScale::Init);
  Method(m, "KillTween", &NorrikTweenScale::KillTween);
}
