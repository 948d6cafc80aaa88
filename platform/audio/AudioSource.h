#pragma once
// Plays clips on its world's audio backend. Play starts the clip from the start, or goes on from
// where Pause left it; PlayOneShot lays an extra sound over whatever plays, at the source's
// volume times the scale, and isPlaying does not count it. Pause and UnPause act on the clip and
// the one-shots playing with it, Stop on everything; a disabled or deactivated source stops. A disabled source, or no
// clip, plays nothing and says so in the log. Playback runs on real time; a loop plays until stopped.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioService;

class AudioSource : public Component {
  BALTRIX_COMPONENT(AudioSource)

 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0..1
  bool mute = false;
  bool loop = false;
  bool playOnAwake = false;

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // `variant` picks one of the clip's renderings at other pitches (0: the clip itself).
  void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1, int variant = 0);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds into the clip.
  float time() const { return time_; }

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioService;
  enum class State { Stopped, Playing, Paused };
  struct Voice {
    VoiceId id;
    float left;       // seconds still to play; one-shots only
    float scale = 1;  // the one-shot's volume scale
  };

  bool CanPlay(const AudioClip* c, const char* what);
  float Loudness(float scale) const;
  void SetPaused(bool paused);
  AudioService& service();
  void Advance(float seconds);

  State state_ = State::Stopped;
  float time_ = 0;
  Voice main_{0, 0};
  std::vector<Voice> shots_;
  float sentVolume_ = -1;  // the source's loudness the backend last heard
};

}  // namespace Engine
