/*
 * Owns the world's current backend and, in each Render phase, moves the clock of every registered
 * source on by unscaled time. Sources add and remove themselves as they are enabled and disabled,
 * and the list does not own them. Mute and volume are stored apart and combined into one master
 * gain, so unmuting brings the old volume back.
 */
#include "platform/audio/AudioService.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioService::AudioService(World& world) : world_(world) {
  auto headless = std::make_unique<HeadlessAudioBackend>();
  headless_ = headless.get();
  backend_ = std::move(headless);
  world.AddPhaseHandler(Phase::Render, [this] { Step(); });
}

AudioService::~AudioService() = default;

void AudioService::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  // A sound card attached after the title started still plays its music: looping sounds start
  // again on the new backend; one-shots are over by then and are dropped.
  std::vector<AudioSource*> looping;
  for (AudioSource* s : sources_) {
    if (s->isPlaying() && s->loop) looping.push_back(s);
    // Stop has to reach the old backend, which issued the voice ids, so it runs before the swap.
    // It also clears the playing state, hence the test for loops just before it.
    s->Stop();
  }
  headless_ = dynamic_cast<HeadlessAudioBackend*>(backend.get());
  backend_ = std::move(backend);
  backend_->SetMasterGain(masterMuted_ ? 0.0f : masterVolume_);
  for (AudioSource* s : looping) s->Play();
}

void AudioService::SetMasterMuted(bool muted) {
  if (muted == masterMuted_) return;
  masterMuted_ = muted;
  MasterChanged();
}

void AudioService::SetMasterVolume(float volume) {
  // std::clamp would let a NaN through, since every comparison with it is false.
  if (std::isnan(volume)) return;
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (volume == masterVolume_) return;
  masterVolume_ = volume;
  MasterChanged();
}

void AudioService::MasterChanged() {
  backend_->SetMasterGain(masterMuted_ ? 0.0f : masterVolume_);
  if (onMasterChanged) onMasterChanged();
}

double AudioService::now() const { return world_.time.unscaledTime; }

void AudioService::Add(AudioSource& s) {
  // A source listed twice would have its clock advanced twice a frame.
  if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void AudioService::Remove(AudioSource& s) { std::erase(sources_, &s); }

void AudioService::Step() {
  const float dt = world_.time.unscaledDeltaTime;
  for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->Advance(dt);
}

}  // namespace Engine
