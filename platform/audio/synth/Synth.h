#pragma once
// Renders a sound description into mono PCM (-1..1) at a sample rate. The same description
// always gives the same samples (the noise is seeded). A looping sound's tails wrap round to its
// start, so the loop point is seamless.
#include "platform/audio/synth/SoundDescription.h"

#include <vector>

namespace Engine {

inline constexpr int SynthFrequency = 44100;

// Level of the envelope `t` seconds into a note of `length` seconds.
float EnvelopeLevel(const Envelope& e, float t, float length);
std::vector<float> Synthesize(const SoundDescription& sound, int frequency = SynthFrequency);

// The loudest sample, 0..1.
float PeakLevel(const std::vector<float>& samples);
// The RMS of the loudest `window` seconds (windows half overlapping; the whole clip when it is
// shorter), 0..1.
float LoudestRms(const std::vector<float>& samples, int frequency, float window = LoudnessWindow);
float ToDecibels(float level);

}  // namespace Engine
