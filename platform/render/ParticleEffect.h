#pragma once
// A particle system's state, on game time: Play starts a cycle of `duration` seconds (repeating
// with `loop`), emitting while emission is on; particles live `startLifetime` seconds, so a
// system shows until its last particle is gone. With `withChildren` an operation reaches every
// particle effect in the active part of the object's subtree, as the editor's play and stop do.
// Effects on inactive objects do not play; deactivating an object stops and clears its effects,
// and activating it plays those with `playOnAwake`.
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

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
