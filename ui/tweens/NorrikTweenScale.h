#pragma once
// Scales its object from StartScale to EndScale through the tween service (pulsing buttons, a
// bobbing ball), eased by a numbered curve or by its own Curve. Its one tween is registered under
// TweenKey and found and stopped by that key.
#include "ui/tweens/NorrikTweenComponent.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

class NorrikTweenScale : public NorrikTweenComponent {
  BALTRIX_COMPONENT(NorrikTweenScale)

 public:
  Engine::Vector3 StartScale{1, 1, 1};
  Engine::Vector3 EndScale{1, 1, 1};
  bool IsAlwaysPlay = false;
  float Delay = 0;
  float Duration = 1;
  std::int32_t Loop = 1;
  std::int32_t LoopType = 2;  // 0 restart, 1 back and forth, 2 incremental
  std::int32_t EaseType = 1;
  bool UseAnimationCurve = false;
  // Keys of (time, value), times rising from 0 to 1; followed straight from key to key. Fewer than
  // two keys read as linear.
  std::vector<Engine::Vector2> Curve;

  void RunTween(std::function<void()> callback = {}) override;
  void Init(bool beKillTween);

  // The eased fraction by Curve at t.
  float EvaluateCurve(float t) const;

  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 protected:
  bool alwaysPlay() const override { return IsAlwaysPlay; }
};
