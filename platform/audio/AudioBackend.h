#pragma once
// The device behind the audio sources: it plays voices (one clip each, looping or not) and
// mixes them at their volume times the master gain. Voice ids are never 0 and never reused. The
// sources keep their own clock; a backend need not report when a voice ends, and calls for a
// voice that has ended are harmless. Headless, HeadlessAudioBackend records every play.
#include <cstdint>

namespace Engine {

class AudioClip;

using VoiceId = std::uint32_t;

struct PlayRequest {
  float volume = 1;  // the source's volume times the one-shot's scale, before the master gain
  bool loop = false;
  bool oneShot = false;
  double time = 0;  // real seconds since the world started
  // Which rendering of the clip: 0 the clip itself, k its k-th variant (another pitch), where the
  // device has one; the clip itself where not.
  int variant = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual VoiceId Play(const AudioClip& clip, const PlayRequest& request) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // 0 while the master channel is muted.
  virtual void SetMasterGain(float gain) = 0;
  // Seconds the clip plays: its own length, or what the device made of a clip known by name only.
  virtual float LengthOf(const AudioClip& clip) const;
};

}  // namespace Engine
