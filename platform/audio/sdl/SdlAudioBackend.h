#pragma once
// Plays the game's voices on the sound card through SDL's audio device and a mixer of our own
// (the few things a game of synthesised sounds needs, without a codec library's start-up cost):
// each voice on a channel at its volume times the master gain, so one-shots overlap. A clip without samples of its own plays
// the bank's sound of the same name. With no sound card the dummy driver is used, so the game
// runs the same, silent; only when no driver opens at all does the constructor throw
// AudioDeviceError.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/sdl/ChannelMixer.h"
#include "platform/audio/synth/SoundBank.h"

#include <cstdint>
#include <memory>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class AudioDeviceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SdlAudioBackend : public AudioBackend {
 public:
  static constexpr int Channels = 32;

  explicit SdlAudioBackend(SoundBank bank);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", "disk"...).
  std::string driver() const;
  const SoundBank& bank() const { return bank_; }

  VoiceId Play(const AudioClip& clip, const PlayRequest& request) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetMasterGain(float gain) override;
  // A clip known by name only lasts as long as the bank's synthesised one.
  float LengthOf(const AudioClip& clip) const override;

  // Whether the voice is still sounding (or paused) on its channel.
  bool IsPlaying(VoiceId voice) const;

 private:
  struct Voice {
    int channel;
    float volume;
  };
  std::shared_ptr<const Samples> SoundFor(const AudioClip& clip, int variant);
  // The channel of a voice that still owns it, or -1.
  int ChannelOf(VoiceId voice) const;
  void ApplyVolume(int channel, float volume);
  // Frees a long clip's samples once no channel plays them.
  void ReleaseIfLong(const Samples* sound);
  static constexpr unsigned LongClipSeconds = 10;

  SoundBank bank_;
  ChannelMixer mixer_{Channels};
  std::uint32_t device_ = 0;
  std::map<std::string, std::shared_ptr<const Samples>> sounds_;  // by clip name; null: none to play
  std::map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelOwner_;
  VoiceId next_ = 1;
  float masterGain_ = 1;
};

}  // namespace Engine
