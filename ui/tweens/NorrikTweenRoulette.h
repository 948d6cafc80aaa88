#pragma once
// A needle swung by a NorrikTweenRotation over a wheel of sectors. While the needle's tween runs,
// every frame reads the sector under it and reports a change to the action given to RunRoulette
// (the multiplier, or the multiplier and the sector's colour).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/tweens/NorrikTweenRotation.h"
#include "ui/tweens/RouletteSplitInfo.h"

#include <cstdint>
#include <functional>
#include <vector>

class NorrikTweenRoulette : public Engine::Component {
  BALTRIX_COMPONENT(NorrikTweenRoulette)

 public:
  Engine::Ref<Engine::RectTransform> RectTransIndicator;
  Engine::Ref<NorrikTweenRotation> DctRotator;
  float Duration = 0.8f;
  float AngleStart = -45;
  float AngleEnd = 45;
  std::int32_t RotMode = 0;
  std::int32_t EaseType = 4;
  std::vector<RouletteSplitInfo> SplitInfoList;
  RouletteSplitInfo LastSplit;
  std::function<void(int)> OnChangeSplit;                          // not a field: set in code
  std::function<void(int, Engine::Color)> OnChangeSplitWithColor;  // not a field: set in code

  void RunRoulette(std::function<void(int)> onChangeSplit);
  void RunRoulette(std::function<void(int, Engine::Color)> onChangeSplit);
  void TweenRoulette();
  // The sector under the needle; with `stop` the needle is stopped first.
  RouletteSplitInfo GetCurrRouletteSplit(bool stop);
  // The remainder by 360 with the angle's sign, then above 180 brought down by 360.
  static float GetConvertedAngle(float angle);

  void OnEnable() override;
  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;
};
