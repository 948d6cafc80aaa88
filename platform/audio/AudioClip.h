#pragma once
// A sound: a name, a length in sample frames at a frequency, and its PCM data (interleaved
// channels, -1..1) once it has been synthesised; a clip without data still has its length, so
// the headless backend knows when it ends. A clip that cannot be (negative length, no channels,
// data that does not fill whole frames) throws std::invalid_argument.
#include "platform/core/FieldVisitor.h"

#include <string>
#include <vector>

namespace Engine {

class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(std::string name, int samples, int channels = 1, int frequency = 44100);

  std::string name;

  int samples() const { return samples_; }  // frames, one sample per channel each
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

  const std::vector<float>& data() const { return data_; }
  // Replaces the sound; the length follows the data.
  void SetData(std::vector<float> interleaved, int channels, int frequency);

  void Fields(FieldVisitor& v);

 private:
  int samples_ = 0;
  int channels_ = 1;
  int frequency_ = 44100;
  std::vector<float> data_;
};

}  // namespace Engine
