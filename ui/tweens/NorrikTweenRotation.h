#pragma once
// Turns its object from StartAngle to EndAngle through the tween service, usually looping from the
// moment the object becomes active (spinning icons, swinging needles). The one tween it holds is
// registered under TweenKey, so it is found and stopped by key, never through a kept handle.
#include "ui/tweens/NorrikTweenComponent.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <functional>

class NorrikTweenRotation : public NorrikTweenComponent {
  BALTRIX_COMPONENT(NorrikTweenRotation)

 public:
  Engine::Vector3 StartAngle{0, 0, 0};
  Engine::Vector3 EndAngle{0, 0, 0};
  std::int32_t RotMode = 0;  // 0 shortest, 1 beyond 360, 2 world axes added, 3 local axes added
  bool IsAlwaysPlay = false;
  bool IsLocal = true;
  float Delay = 0;
  float Duration = 1;
  std::int32_t Loop = -1;
  std::int32_t LoopType = 2;  // 0 restart, 1 back and forth, 2 incremental
  std::int32_t EaseType = 1;

  // A tween under TweenKey is active.
  bool IsTweening() const { return keyTweening(); }
  void RunTween(std::function<void()> callback = {}) override;
  void Init(bool beKillTween);

  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 protected:
  bool alwaysPlay() const override { return IsAlwaysPlay; }

 private:
  void SetAngle(const Engine::Vector3& angles);
};
