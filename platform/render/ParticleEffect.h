#pragma once
// A particle system's state, on game time: Play starts a cycle of `duration` seconds (repeating
// with `loop`), emitting while emission is on; particles live `startLifetime` seconds, so a
// system shows until its last particle is gone. With `withChildren` an operation reaches every
// particle effect in the active part of the object's subtree, as the editor's play and stop do.
// Effects on inactive objects do not play; deactivating an object stops and clears its effects,
// and activating it plays those with `playOnAwake`. How the particles look is the renderer's to
// draw from the fields below: each flies out from the object at a speed between the two given,
// upwards by up to `spread` (0: flat around the object, 1: the whole upper half), falls under
// `gravity`, and runs from its start colour and size to its end ones; `seed` makes one effect's
// particles differ from another's (0: taken from the object's name).
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

#include <cstdint>

namespace Engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct EmissionModule {
  bool enabled = true;
  float rateOverTime = 10;  // particles per second, for the renderer
  void Fields(FieldVisitor& v);
};

class ParticleEffect : public Component {
  BALTRIX_COMPONENT(ParticleEffect)

 public:
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5;
  float simulationSpeed = 1;
  EmissionModule emission;
  Color startColor{1, 0.85f, 0.4f, 1};
  Color endColor{1, 0.45f, 0.4f, 0};
  float startSize = 0.4f;
  float endSize = 0.05f;
  float minSpeed = 2;
  float maxSpeed = 5;
  float spread = 0.75f;
  float gravity = 0;
  std::int32_t seed = 0;  // taken as its 32 bits

  // The seed the renderer uses: `seed`, or one made from the object's name.
  std::uint32_t Seed() const;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Removes the particles shown now; a playing effect goes on emitting.
  void Clear(bool withChildren = true);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const;
  // Playing, or stopped with particles still showing.
  bool IsShowing(bool withChildren = true) const;
  // Seconds into the current cycle.
  float time() const;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  template <class Fn>
  void ForEach(bool withChildren, Fn&& fn);
  bool Showing() const { return playing_ || particlesLeft_ > 0; }

  bool playing_ = false;
  double elapsed_ = 0;         // seconds since Play
  float particlesLeft_ = 0;    // how long the newest particle still lives
};

}  // namespace Engine
