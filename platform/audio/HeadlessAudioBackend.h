#pragma once
// The backend without a device: it records the plays (clip name, volume, one-shot or not, time)
// and keeps each voice's state, so a test can ask how often a sound played at which volume and
// whether the music is paused. The record keeps the latest plays only (RecentRecord.h);
// TakePlayed hands over, and forgets, what was recorded since the last take.
#include "platform/audio/AudioBackend.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

struct PlayedSound {
  std::string clip;
  float volume;
  bool oneShot;
  bool loop;
  double time;
  int variant = 0;
};

enum class VoiceState { Stopped, Playing, Paused };

class HeadlessAudioBackend : public AudioBackend {
 public:
  VoiceId Play(const AudioClip& clip, const PlayRequest& request) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetMasterGain(float gain) override { masterGain_ = gain; }

  const std::vector<PlayedSound>& played() const { return played_; }
  // Plays of that clip at that volume (within a millionth).
  int CountPlayed(std::string_view clip, float volume) const;
  int CountPlayed(std::string_view clip) const;
  void ClearRecord() { played_.clear(); }
  // The plays since the last take, and how many older ones the record let go meanwhile.
  struct Taken {
    std::vector<PlayedSound> played;
    std::size_t dropped = 0;
  };
  Taken TakePlayed();

  VoiceState state(VoiceId voice) const;
  float volume(VoiceId voice) const;
  // Voices playing now, by clip name.
  std::vector<std::string> Playing() const;
  float masterGain() const { return masterGain_; }

 private:
  struct Voice {
    std::string clip;
    float volume;
    VoiceState state;
  };
  std::vector<PlayedSound> played_;
  std::size_t dropped_ = 0;  // since the last take
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  float masterGain_ = 1;
};

}  // namespace Engine
