#include "platform/audio/synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;

float Oscillator(Wave wave, double phase, float duty, std::uint32_t& noise) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Square: return p < duty ? 1.0f : -1.0f;
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Saw: return static_cast<float>(2 * p - 1);
    case Wave::Noise:
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      return static_cast<float>(noise) / 2147483648.0f - 1.0f;
  }
  return 0;
}
}  // namespace

float EnvelopeLevel(const Envelope& e, float t, float length) {
  if (t < 0 || t >= length) return 0;
  float level = e.sustain;
  if (t < e.attack) level = t / e.attack;
  else if (t < e.attack + e.decay) level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
  const float releaseStart = length - e.release;
  if (e.release > 0 && t > releaseStart) level *= (length - t) / e.release;
  return std::max(level, 0.0f);
}

std::vector<float> Synthesize(const SoundDescription& sound, int frequency) {
  std::vector<float> out(static_cast<std::size_t>(std::lround(sound.length * frequency)), 0.0f);
  std::uint32_t noise = 0x9E3779B9u;
  for (const Note& note : sound.notes) {
    const auto first = static_cast<std::size_t>(std::max(0L, std::lround(note.start * frequency)));
    const auto count = static_cast<std::size_t>(std::lround(note.length * frequency));
    // Even in pitch: the frequency moves by the same ratio each sample.
    const double step = std::pow(static_cast<double>(note.frequencyEnd) / note.frequency, 1.0 / std::max<double>(count, 1));
    double f = note.frequency;
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(frequency);
      phase += f / frequency;
      f *= step;
      out[first + i] += note.volume * EnvelopeLevel(note.envelope, t, note.length) *
                        Oscillator(note.wave, phase, note.duty, noise);
    }
  }
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::abs(s));
  if (peak > 0)
    for (float& s : out) s *= sound.volume / peak;
  // A looping clip must not click where it starts again: fade its last few milliseconds.
  if (sound.loop) {
    const std::size_t fade = std::min<std::size_t>(out.size(), static_cast<std::size_t>(frequency / 200));
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return out;
}

}  // namespace Engine
