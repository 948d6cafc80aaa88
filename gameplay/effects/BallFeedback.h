#pragma once
// What the ball shows of its own run, read from the ball and never changing it: a trail while it
// moves (brighter and wider while boosted) and sparks where it bounces (a reflection since the
// last frame). The sparks' effect stands outside the ball, so its burst stays where it began.
#include "foundation/singleton/BaseBehaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace Engine {
class ParticleEffect;
class TrailRenderer;
}  // namespace Engine

namespace Baltrix {

class BallFeedback : public BaseBehaviour {
  BALTRIX_COMPONENT_NS(Baltrix, BallFeedback)

 public:
  Engine::Ref<Engine::TrailRenderer> Trail;
  Engine::Ref<Engine::ParticleEffect> BounceSparks;
  Engine::Color TrailColor{1, 1, 1, 0.45f};
  Engine::Color BoostedTrailColor{1, 0.75f, 0.25f, 0.9f};

  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Vector3 lastPrevious_{0, 0, 0};
  Engine::Vector3 lastPosition_{0, 0, 0};
};

}  // namespace Baltrix
