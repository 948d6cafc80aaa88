/*
 * Plays one main clip and any number of one-shots on the world's backend, and keeps the clock that
 * decides when each ends. Play, Pause and Stop change the state and pass voice ids to the backend.
 * AudioService then drives Advance, which sends volume changes, ends finished one-shots and
 * finally wraps or ends the main clip. OnEnable registers the source for those steps; OnDisable
 * stops it and takes it off the list.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioService.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BALTRIX_REGISTER_COMPONENT(AudioSource)

AudioService& AudioSource::service() { return world().Service<AudioService>(); }

// The volume is capped at 1, but the scale is only kept from going negative: volume 0.5 with scale
// 3 gives 1.5.
float AudioSource::Loudness(float scale) const {
  if (mute || std::isnan(volume) || std::isnan(scale)) return 0;
  return std::clamp(volume, 0.0f, 1.0f) * std::max(scale, 0.0f);
}

bool AudioSource::CanPlay(const AudioClip* c, const char* what) {
  const char* problem = !isActiveAndEnabled() ? "the source is disabled" : !c ? "there is no clip" : nullptr;
  if (problem) Debug::LogWarning(std::string("AudioSource on '") + gameObject().name + "': " + what + " ignored, " + problem);
  return !problem;
}

void AudioSource::Play() {
  if (!CanPlay(clip.get(), "Play")) return;
  if (state_ == State::Paused) {
    UnPause();
    return;
  }
  AudioService& audio = service();
  // A source has a single main voice, so playing again replaces it; one-shots keep sounding.
  if (main_.id) audio.backend().Stop(main_.id);
  main_ = {audio.backend().Play(*clip, {Loudness(1), loop, false, audio.now()}), 0};
  state_ = State::Playing;
  time_ = 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale, int variant) {
  if (!CanPlay(shot.get(), "PlayOneShot")) return;
  AudioService& audio = service();
  const VoiceId id = audio.backend().Play(*shot, {Loudness(volumeScale), false, true, audio.now(), variant});
  shots_.push_back({id, audio.backend().LengthOf(*shot), volumeScale});
  // A one-shot begun while the source is paused waits with it. Advance returns early in that
  // state, so its remaining time does not run down either.
  if (state_ == State::Paused) audio.backend().Pause(id);
}

void AudioSource::Pause() { SetPaused(true); }
void AudioSource::UnPause() { SetPaused(false); }

void AudioSource::SetPaused(bool paused) {
  // Only a playing source can pause and only a paused one can resume. One-shots sounding while the
  // state is Stopped therefore play on through Pause.
  if (state_ != (paused ? State::Playing : State::Paused)) return;
  state_ = paused ? State::Paused : State::Playing;
  AudioBackend& backend = service().backend();
  auto apply = [&](VoiceId id) { paused ? backend.Pause(id) : backend.Resume(id); };
  apply(main_.id);
  for (const Voice& s : shots_) apply(s.id);
}

void AudioSource::Stop() {
  if (main_.id || !shots_.empty()) {
    AudioBackend& backend = service().backend();
    if (main_.id) backend.Stop(main_.id);
    for (const Voice& s : shots_) backend.Stop(s.id);
  }
  main_ = {0, 0};
  shots_.clear();
  state_ = State::Stopped;
  time_ = 0;
}

void AudioSource::Advance(float seconds) {
  if (state_ == State::Paused) return;
  AudioBackend& backend = service().backend();
  // Volume and mute are plain fields: carry their changes to the sounds playing now.
  if (Loudness(1) != sentVolume_) {
    // sentVolume_ starts at -1, which Loudness(1) never returns, so the first Advance that is not
    // paused sends the volume.
    sentVolume_ = Loudness(1);
    if (main_.id) backend.SetVolume(main_.id, sentVolume_);
    for (const Voice& s : shots_) backend.SetVolume(s.id, Loudness(s.scale));
  }
  for (Voice& s : shots_) {
    s.left -= seconds;
    if (s.left <= 0) backend.Stop(s.id);
  }
  std::erase_if(shots_, [](const Voice& s) { return s.left <= 0; });
  if (state_ != State::Playing) return;
  const float length = clip ? backend.LengthOf(*clip) : 0;
  time_ += seconds;
  // A loop plays on until stopped, also one whose clip has no length here (the sound card's bank
  // synthesises it): the music of the scene's named clips.
  if (loop) {
    // The remainder keeps the overrun: 2.3 seconds into a clip of 2 becomes 0.3. The length test
    // also keeps fmod from dividing by zero.
    if (length > 0 && time_ >= length) time_ = std::fmod(time_, length);
    return;
  }
  // With no clip or a length of 0, a sound that does not loop ends at the first Advance.
  if (time_ < length) return;
  backend.Stop(main_.id);
  main_ = {0, 0};
  state_ = State::Stopped;
  time_ = 0;
}

void AudioSource::OnEnable() {
  service().Add(*this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  // FindService may give null, so a source disabled when there is no service just skips the
  // removal.
  if (auto* audio = world().FindService<AudioService>()) audio->Remove(*this);
}

void AudioSource::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, clip);
  BALTRIX_FIELD(v, volume);
  BALTRIX_FIELD(v, mute);
  BALTRIX_FIELD(v, loop);
  BALTRIX_FIELD(v, playOnAwake);
}

}  // namespace Engine
