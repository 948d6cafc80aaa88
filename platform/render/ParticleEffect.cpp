/*
 * Keeps a small clock per effect rather than single particles: a playing flag, the seconds since
 * Play and the remaining life of the newest particle. Play, Stop and Clear change these through
 * ForEach, Update advances them on scaled game time, and the queries derive emitting, showing and
 * cycle time from them.
 */
#include "platform/render/ParticleEffect.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

BALTRIX_REGISTER_COMPONENT(ParticleEffect)

void EmissionModule::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, enabled);
  BALTRIX_FIELD(v, rateOverTime);
}

// Applies fn to this effect or to those in the subtree, passing over any that is not active and
// enabled.
template <class Fn>
void ParticleEffect::ForEach(bool withChildren, Fn&& fn) {
  if (!withChildren) {
    if (isActiveAndEnabled()) fn(*this);
    return;
  }
  std::vector<ParticleEffect*> effects;
  gameObject().GetComponentsInChildren(effects);
  for (ParticleEffect* e : effects)
    if (e->isActiveAndEnabled()) fn(*e);
}

void ParticleEffect::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleEffect& e) {
    // A running cycle keeps its clock; only a stopped effect restarts from zero.
    if (e.playing_) return;
    e.playing_ = true;
    e.elapsed_ = 0;
  });
}

void ParticleEffect::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleEffect& e) {
    // Particles already out keep their remaining time, which Update runs down.
    e.playing_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) e.particlesLeft_ = 0;
  });
}

void ParticleEffect::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleEffect& e) { e.particlesLeft_ = 0; });
}

bool ParticleEffect::isEmitting() const { return playing_ && emission.enabled && (loop || elapsed_ < duration); }

bool ParticleEffect::IsShowing(bool withChildren) const {
  if (Showing()) return true;
  if (!withChildren) return false;
  std::vector<ParticleEffect*> effects;
  gameObject().GetComponentsInChildren(effects);
  return std::any_of(effects.begin(), effects.end(), [](const ParticleEffect* e) { return e->Showing(); });
}

float ParticleEffect::time() const {
  // fmod by zero has no usable result, so a cycle without length reads as 0. At 12 seconds with
  // duration 5, a loop gives 2 and a single cycle stays at 5.
  if (duration <= 0) return 0;
  return static_cast<float>(loop ? std::fmod(elapsed_, duration) : std::min<double>(elapsed_, duration));
}

void ParticleEffect::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleEffect::OnDisable() {
  playing_ = false;
  particlesLeft_ = 0;
}

void ParticleEffect::Update() {
  if (!Showing()) return;
  const float dt = world().time.deltaTime * simulationSpeed;
  if (playing_) elapsed_ += dt;
  // Checked after the clock moves. With duration 5 and lifetime 2, a single cycle stops emitting
  // as the clock reaches 5, and the remaining 2 seconds then count down.
  if (isEmitting())
    particlesLeft_ = startLifetime;
  else
    particlesLeft_ = std::max(0.0f, particlesLeft_ - dt);
  // A single cycle ends by itself once its last particle is gone.
  if (playing_ && !loop && elapsed_ >= duration && particlesLeft_ <= 0) playing_ = false;
}

std::uint32_t ParticleEffect::Seed() const {
  if (seed != 0) return static_cast<std::uint32_t>(seed);
  std::uint32_t h = 2166136261u;  // FNV-1a
  // The cast keeps characters above 127 from sign-extending, so a name gives the same seed whether
  // char is signed or not.
  for (const char c : gameObject().name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

void ParticleEffect::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, duration);
  BALTRIX_FIELD(v, loop);
  BALTRIX_FIELD(v, playOnAwake);
  BALTRIX_FIELD(v, startLifetime);
  BALTRIX_FIELD(v, simulationSpeed);
  BALTRIX_FIELD(v, emission);
  BALTRIX_FIELD(v, startColor);
  BALTRIX_FIELD(v, endColor);
  BALTRIX_FIELD(v, startSize);
  BALTRIX_FIELD(v, endSize);
  BALTRIX_FIELD(v, minSpeed);
  BALTRIX_FIELD(v, maxSpeed);
  BALTRIX_FIELD(v, spread);
  BALTRIX_FIELD(v, gravity);
  BALTRIX_FIELD(v, seed);
}

}  // namespace Engine
