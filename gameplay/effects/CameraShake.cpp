/*
 * ShakeOnPlay watches the effect beside it and calls Shake() on the world's CameraShake when that
 * effect starts. CameraShake then offsets its transform from a stored rest position until the time
 * left runs out, and puts it back exactly.
 */
#include "gameplay/effects/CameraShake.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/ParticleEffect.h"

#include <cmath>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(CameraShake)
BALTRIX_REGISTER_COMPONENT(ShakeOnPlay)

bool CameraShake::MotionReduced() {
  return Engine::PlayerPrefs::GetInt(ReduceMotionKey, 0) == 1;
}

void CameraShake::Shake() {
  if (MotionReduced() || !(Duration > 0)) return;
  // A shake restarted midway keeps the first rest position; reading it again would take in the
  // current offset and leave the camera displaced.
  if (left_ <= 0) rest_ = transform().localPosition();
  left_ = Duration;
}

void CameraShake::Update() {
  if (left_ <= 0) return;
  left_ -= world().time.unscaledDeltaTime;
  if (left_ <= 0) {
    transform().SetLocalPosition(rest_);
    return;
  }
  // With Duration 0.35 and 0.07 s left, fade is 0.2, so each axis swings by at most 0.05.
  const float t = Duration - left_, fade = left_ / Duration;
  const Engine::Vector3 offset{std::sin(t * 53.0f), std::sin(t * 71.0f + 1.3f), std::sin(t * 61.0f + 2.1f)};
  transform().SetLocalPosition(rest_ + offset * (Strength * fade));
}

void CameraShake::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, Duration);
  BALTRIX_FIELD(v, Strength);
}

void ShakeOnPlay::Update() {
  const Engine::ParticleEffect* effect = gameObject().GetComponent<Engine::ParticleEffect>();
  const bool playing = effect && effect->isPlaying();
  // Only the change from stopped to playing counts, or a long effect would restart the shake every
  // frame.
  if (playing && !wasPlaying_)
    if (CameraShake* shake = world().FindObjectOfType<CameraShake>()) shake->Shake();
  wasPlaying_ = playing;
}

}  // namespace Baltrix
