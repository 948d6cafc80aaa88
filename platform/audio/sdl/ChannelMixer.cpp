/*
 * Keeps a table of channels that the control calls change and Mix reads. One mutex is held for the
 * whole of each call, so a change lands between two buffers and not within one. A channel is free
 * until Play claims it, can move between sounding and paused, and becomes free again through Halt
 * or when Mix reaches the end of an unlooped sound.
 */
#include "platform/audio/sdl/ChannelMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {

ChannelMixer::ChannelMixer(int channels) : channels_(static_cast<std::size_t>(std::max(channels, 0))) {}

int ChannelMixer::Play(std::shared_ptr<const Samples> sound, bool loop) {
  const std::scoped_lock lock(mutex_);
  for (std::size_t c = 0; c < channels_.size(); ++c) {
    Channel& channel = channels_[c];
    if (channel.sounding || channel.paused) continue;
    channel = Channel{std::move(sound), 0, 1.0f, loop, false, true};
    return static_cast<int>(c);
  }
  return -1;
}

std::shared_ptr<const Samples> ChannelMixer::Halt(int channel) {
  const std::scoped_lock lock(mutex_);
  if (!Valid(channel)) return nullptr;
  // The reference leaves with the return value, so if it is the last one the samples are freed by
  // the caller, after the lock is released.
  return std::exchange(channels_[static_cast<std::size_t>(channel)], Channel{}).sound;
}

void ChannelMixer::Pause(int channel) {
  const std::scoped_lock lock(mutex_);
  if (Valid(channel) && channels_[static_cast<std::size_t>(channel)].sounding) {
    channels_[static_cast<std::size_t>(channel)].sounding = false;
    channels_[static_cast<std::size_t>(channel)].paused = true;
  }
}

void ChannelMixer::Resume(int channel) {
  const std::scoped_lock lock(mutex_);
  if (Valid(channel) && channels_[static_cast<std::size_t>(channel)].paused) {
    channels_[static_cast<std::size_t>(channel)].paused = false;
    channels_[static_cast<std::size_t>(channel)].sounding = true;
  }
}

void ChannelMixer::SetVolume(int channel, float volume) {
  const std::scoped_lock lock(mutex_);
  if (Valid(channel)) channels_[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0.0f, 1.0f);
}

bool ChannelMixer::Playing(int channel) const {
  const std::scoped_lock lock(mutex_);
  if (!Valid(channel)) return false;
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  return c.sounding || c.paused;
}

bool ChannelMixer::Holds(const Samples* sound) {
  const std::scoped_lock lock(mutex_);
  bool held = false;
  for (Channel& c : channels_) {
    if (c.sound.get() != sound) continue;
    if (c.sounding || c.paused)
      held = true;
    else
      c.sound.reset();
  }
  return held;
}

void ChannelMixer::Mix(std::int16_t* out, std::size_t count) {
  const std::scoped_lock lock(mutex_);
  // This allocates only when count exceeds what the buffer has held before.
  sum_.assign(count, 0);
  for (Channel& c : channels_) {
    // Without this check an empty looped sound would be read at position 0, past its end.
    if (!c.sound || c.sound->empty()) c.sounding = false;
    if (!c.sounding) continue;
    // Volume in 1/65536 steps: integer mixing, exact for full volume.
    const auto gain = static_cast<std::int32_t>(std::lround(c.volume * 65536.0f));
    const Samples& s = *c.sound;
    for (std::size_t i = 0; i < count && c.sounding; ++i) {
      // At volume 0.5 the gain is 32768, so a sample of 1000 adds 500.
      sum_[i] += static_cast<std::int32_t>((static_cast<std::int64_t>(s[c.position]) * gain) >> 16);
      // Wrapping at once keeps position a valid index and lets a loop continue inside the same
      // buffer without a gap.
      if (++c.position == s.size()) {
        c.position = 0;
        c.sounding = c.loop;
      }
    }
  }
  constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min(), high = std::numeric_limits<std::int16_t>::max();
  // Two samples of 30000 sum to 60000 and leave as 32767 instead of wrapping to a negative value.
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::int16_t>(std::clamp(sum_[i], low, high));
}

}  // namespace Engine
