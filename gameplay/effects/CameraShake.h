#pragma once
// Shakes its object (the main camera) for a moment around where it stood, fading out, unless the
// player asked for reduced motion (ReduceMotionKey set to 1 in the preference store). The shake
// follows a fixed pattern on real time, so slow motion does not stretch it and the game's random
// numbers are left alone. Shakes when an effect marked with ShakeOnPlay starts playing.
#include "foundation/singleton/BaseBehaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace Engine {
class ParticleEffect;
}

namespace Baltrix {

class CameraShake : public BaseBehaviour {
  BALTRIX_COMPONENT_NS(Baltrix, CameraShake)

 public:
  static constexpr const char* ReduceMotionKey = "ReduceMotion";

  float Duration = 0.35f;  // real seconds
  float Strength = 0.25f;  // world units at the start

  // Whether the player has turned shaking off.
  static bool MotionReduced();
  void Shake();
  bool IsShaking() const { return left_ > 0; }

  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  float left_ = 0;
  Engine::Vector3 rest_{0, 0, 0};
};

// On an effect: the scene's camera shake starts whenever the effect starts playing.
class ShakeOnPlay : public BaseBehaviour {
  BALTRIX_COMPONENT_NS(Baltrix, ShakeOnPlay)

 public:
  void Update() override;

 private:
  bool wasPlaying_ = false;
};

}  // namespace Baltrix
