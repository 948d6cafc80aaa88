/*
 * Mixes every note of a description into one float buffer, then scales the whole buffer by a
 * single gain. For each sample, Render advances the phase, takes the oscillator's value, filters
 * it and applies the envelope before adding it to the mix. One noise state runs through all notes
 * in order, so reordering or lengthening a noise note changes the noise of those after it.
 */
#include "platform/audio/synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

// `phase` counts cycles and only its fraction matters. The triangle, for instance, gives -1 at 0,
// 0 at 0.25, 1 at 0.5 and 0 again at 0.75. Noise ignores the phase and steps a xorshift generator,
// whose state must not be zero or it would stay zero.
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

// A state-variable filter in the trapezoidal form: stable while its cutoff moves every sample.
class SweptFilter {
 public:
  SweptFilter(const Filter& f, int frequency) : f_(f), frequency_(frequency), k_(1.0 / f.resonance) {}

  float operator()(float x, double cutoff) {
    if (f_.kind == FilterKind::None) return x;
    // The coefficients follow a sweep every few samples: tan() per sample is most of the cost.
    if (countdown_-- == 0) {
      // With the test's own decrement this recomputes on the first sample and then on every 16th.
      countdown_ = 15;
      // The cap keeps the tangent's argument clear of pi/2, where it would blow up: at 44100 Hz a
      // cutoff of 20000 is held to 19845.
      g_ = std::tan(kPi * std::min(cutoff, 0.45 * frequency_) / frequency_);
      a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    }
    const double g = g_, k = k_, a1 = a1_;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + g * a1 * v3;
    const double v2 = ic2_ + g * v1;
    // The two integrator states carry the filter's memory from one sample to the next, so they
    // must be updated exactly once per sample, whichever output is chosen below.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (f_.kind) {
      case FilterKind::LowPass: return static_cast<float>(v2);
      case FilterKind::HighPass: return static_cast<float>(x - k * v1 - v2);
      case FilterKind::BandPass: return static_cast<float>(v1);
      case FilterKind::None: break;
    }
    return x;
  }

 private:
  Filter f_;
  double frequency_;
  double k_;
  double g_ = 0, a1_ = 0;
  int countdown_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

void Render(const Note& note, int frequency, bool wrap, std::uint32_t& noise, std::vector<float>& out) {
  const auto first = static_cast<std::size_t>(std::max(0L, std::lround(note.start * frequency)));
  const auto count = static_cast<std::size_t>(std::lround(note.length * frequency));
  // Pitch and cutoff are even in pitch: they move by the same ratio each sample.
  const double steps = static_cast<double>(std::max<std::size_t>(count, 1));
  // A constant ratio per sample: 440 to 880 Hz over 4 samples multiplies by 2^(1/4), about 1.189,
  // each time. The start values must not be zero.
  const double pitchStep = std::pow(static_cast<double>(note.frequencyEnd) / note.frequency, 1.0 / steps);
  const double cutoffStep = std::pow(static_cast<double>(note.filter.cutoffEnd) / note.filter.cutoff, 1.0 / steps);
  SweptFilter filter(note.filter, frequency);
  double f = note.frequency;
  double cutoff = note.filter.cutoff;
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t at = first + i;
    if (at >= out.size()) {
      // Without wrapping, all later samples lie past the end too. With it, sample 1003 of a
      // 1000-sample clip lands on 3; the empty test guards the modulo.
      if (!wrap || out.empty()) break;
      at %= out.size();
    }
    const float t = static_cast<float>(i) / static_cast<float>(frequency);
    double hz = f;
    // Vibrato bends only this sample's `hz`. Applying it to `f` would make it pile up in the
    // sweep.
    if (note.vibrato.depth > 0)
      hz *= std::pow(2.0, note.vibrato.depth / 12.0 * std::sin(kTwoPi * note.vibrato.rate * t));
    // Summing the phase keeps the waveform continuous while the pitch moves.
    phase += hz / frequency;
    f *= pitchStep;
    cutoff *= cutoffStep;
    const float level = note.volume * EnvelopeLevel(note.envelope, t, note.length);
    out[at] += level * filter(Oscillator(note.wave, phase, note.duty, noise), cutoff);
  }
}

}  // namespace

// The release scales whatever level attack and decay have reached, so even a note too short for
// them fades out. With the default envelope and a length of 0.1, t = 0.075 gives 0.7 * 0.025 /
// 0.05 = 0.35. A zero attack or decay fails its comparison, so neither is ever a divisor.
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
  for (const Note& note : sound.notes) Render(note, frequency, sound.loop, noise, out);
  const float peak = PeakLevel(out);
  // Silence stays silence; the gain below would divide by zero.
  if (peak <= 0) return out;
  float gain = sound.volume / peak;
  if (sound.loudness) {
    const float rms = LoudestRms(out, frequency);
    // The smaller gain wins. For -20 dBFS the target is 0.1: an RMS of 0.05 asks for a gain of 2,
    // but a peak of 0.5 allows only 1.78. `volume` plays no part here.
    gain = std::min(std::pow(10.0f, *sound.loudness / 20.0f) / rms, PeakCeiling / peak);
  }
  for (float& s : out) s *= gain;
  return out;
}

float PeakLevel(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

float LoudestRms(const std::vector<float>& samples, int frequency, float window) {
  if (samples.empty()) return 0;
  const std::size_t size = std::clamp<std::size_t>(static_cast<std::size_t>(window * frequency), 1, samples.size());
  const std::size_t hop = std::max<std::size_t>(size / 2, 1);
  double loudest = 0;
  for (std::size_t start = 0; start + size <= samples.size(); start += hop) {
    double sum = 0;
    for (std::size_t i = start; i < start + size; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    // Mean squares are compared and the root is taken once at the end, since it does not change
    // their order.
    loudest = std::max(loudest, sum / static_cast<double>(size));
  }
  return static_cast<float>(std::sqrt(loudest));
}

// The floor turns silence into -180 dB instead of minus infinity.
float ToDecibels(float level) { return 20.0f * std::log10(std::max(level, 1e-9f)); }

}  // namespace Engine
