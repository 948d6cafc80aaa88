/*
 * Swings the needle by handing this component's settings to a rotator, and watches which sector it
 * points at. RunRoulette notes the current sector, keeps one callback and starts the swing. Update
 * then compares sectors while the rotator's tween is active and calls back on a change.
 */
#include "ui/tweens/NorrikTweenRoulette.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Methods.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

BALTRIX_REGISTER_COMPONENT(NorrikTweenRoulette)

float NorrikTweenRoulette::GetConvertedAngle(float angle) {
  // Lets angles written differently be compared: 315 becomes -45, while 180 stays 180.
  float r = std::fmod(angle, 360.0f);
  if (r > 180) r -= 360;
  return r;
}

void NorrikTweenRoulette::OnEnable() {
  if (DctRotator) DctRotator->transform().SetLocalEulerAngles({0, 180, AngleStart});
}

void NorrikTweenRoulette::RunRoulette(std::function<void(int)> onChangeSplit) {
  // Read before TweenRoulette puts the needle back at AngleStart, so the comparison starts from
  // the sector where it last rested.
  LastSplit = GetCurrRouletteSplit(false);
  OnChangeSplit = std::move(onChangeSplit);
  OnChangeSplitWithColor = nullptr;
  TweenRoulette();
}

void NorrikTweenRoulette::RunRoulette(std::function<void(int, Color)> onChangeSplit) {
  LastSplit = GetCurrRouletteSplit(false);
  OnChangeSplitWithColor = std::move(onChangeSplit);
  // Update tries OnChangeSplit first, so one left from an earlier run would hide the colour
  // callback.
  OnChangeSplit = nullptr;
  TweenRoulette();
}

void NorrikTweenRoulette::TweenRoulette() {
  if (!DctRotator) return;
  NorrikTweenRotation& rotator = *DctRotator;
  rotator.KillTween();
  rotator.StartAngle = {0, 180, AngleStart};
  rotator.EndAngle = {0, 180, AngleEnd};
  rotator.EaseType = EaseType;
  rotator.RotMode = RotMode;
  rotator.Duration = Duration;
  // Loop, LoopType, Delay and IsLocal are not copied, so the rotator's own values apply.
  rotator.RunTween();
}

void NorrikTweenRoulette::Update() {
  if (!DctRotator || !DctRotator->IsTweening()) return;
  const RouletteSplitInfo split = GetCurrRouletteSplit(false);
  if (split == LastSplit) return;
  LastSplit = split;
  if (OnChangeSplit)
    OnChangeSplit(split.MultipleValue);
  else if (OnChangeSplitWithColor)
    OnChangeSplitWithColor(split.MultipleValue, split.SplitColor);
}

RouletteSplitInfo NorrikTweenRoulette::GetCurrRouletteSplit(bool stop) {
  if (RectTransIndicator && stop && DctRotator) DctRotator->KillTween();
  if (SplitInfoList.empty()) return {};
  if (!RectTransIndicator) return SplitInfoList.front();
  const float a = GetConvertedAngle(RectTransIndicator->transform().localEulerAngles().z);
  for (const RouletteSplitInfo& split : SplitInfoList) {
    const float s = GetConvertedAngle(split.AngleStart), e = GetConvertedAngle(split.AngleEnd);
    // Sector angles may come in either order and both ends count. With sectors -45 to -15 and -15
    // to 15, a needle at 345 converts to -15 and gets whichever is listed first.
    if (a >= std::min(s, e) && a <= std::max(s, e)) return split;
  }
  return SplitInfoList.front();
}

void NorrikTweenRoulette::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, RectTransIndicator);
  BALTRIX_FIELD(v, DctRotator);
  BALTRIX_FIELD(v, Duration);
  BALTRIX_FIELD(v, AngleStart);
  BALTRIX_FIELD(v, AngleEnd);
  BALTRIX_FIELD(v, RotMode);
  BALTRIX_FIELD(v, EaseType);
  BALTRIX_FIELD(v, SplitInfoList);
  BALTRIX_FIELD(v, LastSplit);
}

void NorrikTweenRoulette::Methods(MethodVisitor& m) { Method(m, "TweenRoulette", &NorrikTweenRoulette::TweenRoulette); }
