// The music's crossfades between screens and its ducking under big events.
#include "flow/SoundManager.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <string>

namespace Baltrix {

Engine::AudioSource* SoundManager::MusicSource(int which) const {
  return which == 0 ? Audio_BGM.get() : Audio_BGM_Crossfade.get();
}

void SoundManager::OnPlayTitleMusic() {
  if (!SoundResources.empty()) CrossfadeTo(SoundResources[static_cast<int>(SoundType::BGM)]);
}

void SoundManager::OnPlayStageMusic(std::int32_t thema) {
  if (thema < 0 || static_cast<std::size_t>(thema) >= ThemeMusic.size() || !ThemeMusic[static_cast<std::size_t>(thema)]) {
    Engine::Debug::LogError("SoundManager: no music for theme " + std::to_string(thema));
    return;
  }
  CrossfadeTo(ThemeMusic[static_cast<std::size_t>(thema)]);
}

void SoundManager::CrossfadeTo(const std::shared_ptr<Engine::AudioClip>& piece) {
  Engine::AudioSource* now = MusicSource(current_);
  if (!now || !piece || now->clip == piece) return;
  Engine::AudioSource* next = MusicSource(1 - current_);
  if (!next) {
    // No second source: the piece changes at once.
    now->Stop();
    now->clip = piece;
    OnCheckAndPlay_BGM();
    return;
  }
  next->Stop();
  next->clip = piece;
  next->loop = true;
  current_ = 1 - current_;
  // A piece that was silent (sound off, or not started yet) comes in at once.
  fade_ = now->isPlaying() ? 0 : 1;
  if (fade_ >= 1) now->Stop();
  ApplyMusicLevels();
  OnCheckAndPlay_BGM();
}

void SoundManager::Update() {
  const float dt = Engine::Time::unscaledDeltaTime();
  if (fade_ >= 1 && duck_ <= 0) return;
  if (fade_ < 1) {
    fade_ = CrossfadeSeconds > 0 ? std::min(1.0f, fade_ + dt / CrossfadeSeconds) : 1;
    if (fade_ >= 1)
      if (Engine::AudioSource* old = MusicSource(1 - current_)) old->Stop();
  }
  duck_ = std::max(0.0f, duck_ - dt);
  ApplyMusicLevels();
}

void SoundManager::ApplyMusicLevels() {
  // Down at once, back up over the last half of the ducking.
  const float back = DuckSeconds > 0 ? std::clamp(1 - duck_ / (DuckSeconds * 0.5f), 0.0f, 1.0f) : 1;
  const float duck = duck_ > 0 ? DuckLevel + (1 - DuckLevel) * back : 1;
  if (Engine::AudioSource* now = MusicSource(current_)) now->volume = musicLevel() * duck * fade_;
  if (Engine::AudioSource* old = MusicSource(1 - current_)) old->volume = musicLevel() * duck * (1 - fade_);
}

}  // namespace Baltrix
