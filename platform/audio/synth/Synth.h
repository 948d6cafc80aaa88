#pragma once
// Renders a sound description into mono PCM (-1..1) at a sample rate. The same description
// always gives the same samples (the noise is seeded).
#include "platform/audio/synth/SoundDescription.h"

#include <vector>

namespace Engine {

inline constexpr int SynthFrequency = 44100;

// Level of the envelope `t` seconds into a note of `length` seconds.
float EnvelopeLevel(const Envelope& e, float t, float length);
std::vector<float> Synthesize(const SoundDescription& sound, int frequency = SynthFrequency);

}  // namespace Engine
