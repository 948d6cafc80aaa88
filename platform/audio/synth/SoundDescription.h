#pragma once
// A sound as the synth builds it: notes (an oscillator or noise, a pitch that sweeps from one
// frequency to another, an ADSR envelope, an optional filter and vibrato, a start time and a
// length) mixed into a clip of `length` seconds. ParseSoundDescription reads the JSON of
// assets/audio/ (notes one by one, a chiptune pattern of note names on a beat grid, or a song of
// named instruments and patterns played in an order) and throws SoundDescriptionError naming the
// file and the field it cannot use.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SoundDescriptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
  float attack = 0.005f;  // seconds to full level
  float decay = 0.05f;    // seconds down to the sustain level
  float sustain = 0.7f;   // 0..1
  float release = 0.05f;  // seconds to silence, at the end of the note
};

enum class FilterKind { None, LowPass, HighPass, BandPass };

// A resonant filter whose cutoff sweeps, even in pitch, over the note.
struct Filter {
  FilterKind kind = FilterKind::None;
  float cutoff = 2000;     // Hz at the start
  float cutoffEnd = 2000;  // Hz at the end
  float resonance = 0.7f;  // Q; 0.7 is flat, higher rings at the cutoff
};

struct Vibrato {
  float depth = 0;  // semitones either way
  float rate = 5;   // Hz
};

struct Note {
  Wave wave = Wave::Square;
  float frequency = 440;     // Hz at the start
  float frequencyEnd = 440;  // Hz at the end; the sweep is even in pitch
  float duty = 0.5f;         // of the square wave
  float start = 0;           // seconds into the clip
  float length = 0.1f;       // seconds, release included
  float volume = 1;
  Envelope envelope;
  Filter filter;
  Vibrato vibrato;
};

struct SoundDescription {
  std::string name;
  float length = 0;  // seconds
  // The loudest sample's level, unless `loudness` is given.
  float volume = 0.8f;
  // The RMS of the loudest LoudnessWindow seconds, in dBFS; the peak still stays at or under
  // PeakCeiling.
  std::optional<float> loudness;
  bool loop = false;
  // Pitch offsets in semitones of the clip's variants ("NAME#1", "NAME#2", ...), rendered beside it.
  std::vector<float> variants;
  std::vector<Note> notes;
};

inline constexpr float LoudnessWindow = 0.1f;
inline constexpr float PeakCeiling = 0.89f;  // -1 dBFS

// `source` names the file in error messages.
SoundDescription ParseSoundDescription(std::string_view json, const std::string& name, const std::string& source);
// "A4" is 440 Hz; sharps as "C#5"; throws SoundDescriptionError for anything else.
float NoteFrequency(std::string_view noteName);
// The description played `semitones` higher (filters follow the pitch), named `name`.
SoundDescription Transposed(const SoundDescription& sound, float semitones, std::string name);
// "BALL_BOUNCE#2" for the second variant.
std::string VariantName(std::string_view name, std::size_t index);
// The clips a description gives: itself, then each variant.
std::vector<SoundDescription> ClipsOf(const SoundDescription& sound);

}  // namespace Engine
