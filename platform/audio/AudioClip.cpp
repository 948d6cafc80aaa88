/*
 * Builds and refills clips, with both paths passing the same format check, so that length() never
 * divides by a zero frequency. The constructor records a length without PCM data, while SetData
 * derives the length from the data it takes over.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/Fields.h"

#include <stdexcept>

namespace Engine {

namespace {

void CheckFormat(const std::string& name, int channels, int frequency) {
  if (channels < 1 || frequency < 1)
    throw std::invalid_argument("audio clip '" + name + "': needs at least one channel and a positive frequency");
}

}  // namespace

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : name(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency) {
  CheckFormat(this->name, channels, frequency);
  if (samples < 0) throw std::invalid_argument("audio clip '" + this->name + "': negative length");
}

void AudioClip::SetData(std::vector<float> interleaved, int channels, int frequency) {
  CheckFormat(name, channels, frequency);
  // CheckFormat has already ruled out zero channels, so the remainder is defined. Five samples
  // over two channels throw, six make three frames. Members change only after both checks, so a
  // throw leaves the old sound intact.
  if (interleaved.size() % static_cast<std::size_t>(channels) != 0)
    throw std::invalid_argument("audio clip '" + name + "': " + std::to_string(interleaved.size()) +
                                " samples do not fill whole frames of " + std::to_string(channels) + " channels");
  samples_ = static_cast<int>(interleaved.size() / static_cast<std::size_t>(channels));
  channels_ = channels;
  frequency_ = frequency;
  data_ = std::move(interleaved);
}

void AudioClip::Fields(FieldVisitor& v) { BALTRIX_FIELD(v, name); }

}  // namespace Engine
