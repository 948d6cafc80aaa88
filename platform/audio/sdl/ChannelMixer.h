#pragma once
// The sound card's mix: a fixed number of channels, each playing one sound (16-bit samples in
// the device's own format) at its volume, summed and clipped into the device's buffer. The
// audio thread calls Mix; the game's thread plays, stops, pauses and sets volumes. A finished
// sound stays on its channel until the game's thread reuses or clears it, so the audio thread
// never frees memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

using Samples = std::vector<std::int16_t>;

class ChannelMixer {
 public:
  explicit ChannelMixer(int channels);

  // The first free channel (neither sounding nor paused) now plays `sound` from its start, at
  // full volume; -1 when every channel is busy.
  int Play(std::shared_ptr<const Samples> sound, bool loop);
  // Stops the channel; gives back the sound it held.
  std::shared_ptr<const Samples> Halt(int channel);
  void Pause(int channel);
  void Resume(int channel);
  void SetVolume(int channel, float volume);  // 0..1
  // Sounding or paused.
  bool Playing(int channel) const;
  // Whether a channel is playing `sound`; channels that finished with it let go of it.
  bool Holds(const Samples* sound);

  // Fills `out` with the next `count` samples of the mix.
  void Mix(std::int16_t* out, std::size_t count);

 private:
  struct Channel {
    std::shared_ptr<const Samples> sound;
    std::size_t position = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    bool sounding = false;
  };
  bool Valid(int channel) const { return channel >= 0 && channel < static_cast<int>(channels_.size()); }

  mutable std::mutex mutex_;
  std::vector<Channel> channels_;
  std::vector<std::int32_t> sum_;  // the audio thread's scratch buffer
};

}  // namespace Engine
