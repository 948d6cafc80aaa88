/*
 * Takes the place of a sound device: it makes no sound, but logs each play and tracks the state
 * and volume of voices until they are stopped. The log and the voices are separate, so TakePlayed
 * empties the first without touching the second. Voices do not run out by themselves here;
 * AudioSource calls Stop when its own clock reaches the end of a clip.
 */
#include "platform/audio/HeadlessAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/RecentRecord.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

VoiceId HeadlessAudioBackend::Play(const AudioClip& clip, const PlayRequest& request) {
  played_.push_back({clip.name, request.volume, request.oneShot, request.loop, request.time, request.variant});
  KeepRecent(played_, dropped_);
  const VoiceId id = next_++;
  voices_[id] = {clip.name, request.volume, VoiceState::Playing};
  return id;
}

HeadlessAudioBackend::Taken HeadlessAudioBackend::TakePlayed() {
  Taken taken{std::move(played_), dropped_};
  // A moved-from vector is valid but its contents are unspecified, so it is cleared before the
  // next play is logged.
  played_.clear();
  dropped_ = 0;
  return taken;
}

void HeadlessAudioBackend::Pause(VoiceId voice) {
  // Looking the voice up leaves a stopped or unknown id alone, where voices_[voice] would create
  // an entry for it.
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.state = VoiceState::Paused;
}

void HeadlessAudioBackend::Resume(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.state = VoiceState::Playing;
}

void HeadlessAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

void HeadlessAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

int HeadlessAudioBackend::CountPlayed(std::string_view clip, float volume) const {
  return static_cast<int>(std::count_if(played_.begin(), played_.end(), [&](const PlayedSound& p) {
    // Compares the volume requested at Play, not later SetVolume changes, with a small tolerance
    // because products of floats seldom match a literal exactly.
    return p.clip == clip && std::abs(p.volume - volume) <= 1e-6f;
  }));
}

int HeadlessAudioBackend::CountPlayed(std::string_view clip) const {
  return static_cast<int>(
      std::count_if(played_.begin(), played_.end(), [&](const PlayedSound& p) { return p.clip == clip; }));
}

VoiceState HeadlessAudioBackend::state(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? VoiceState::Stopped : it->second.state;
}

float HeadlessAudioBackend::volume(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

std::vector<std::string> HeadlessAudioBackend::Playing() const {
  std::vector<std::string> out;
  for (const auto& [id, v] : voices_)
    if (v.state == VoiceState::Playing) out.push_back(v.clip);
  // Sorting makes the result independent of voice order; a clip playing on two voices is listed
  // twice.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace Engine
