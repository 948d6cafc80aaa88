#pragma once
// A sound as the synth builds it: notes (an oscillator or noise, a pitch that sweeps from one
// frequency to another, an ADSR envelope, a start time and a length) mixed into a clip of
// `length` seconds and scaled so its loudest sample is `volume`. ParseSoundDescription reads the
// JSON of assets/audio/ (notes given one by one, or as a chiptune pattern of note names on a
// beat grid) and throws SoundDescriptionError naming the file and the field it cannot use.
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

struct Note {
  Wave wave = Wave::Square;
  float frequency = 440;     // Hz at the start
  float frequencyEnd = 440;  // Hz at the end; the sweep is even in pitch
  float duty = 0.5f;         // of the square wave
  float start = 0;           // seconds into the clip
  float length = 0.1f;       // seconds, release included
  float volume = 1;
  Envelope envelope;
};

struct SoundDescription {
  std::string name;
  float length = 0;  // seconds
  float volume = 0.8f;
  bool loop = false;
  std::vector<Note> notes;
};

// `source` names the file in error messages.
SoundDescription ParseSoundDescription(std::string_view json, const std::string& name, const std::string& source);
// "A4" is 440 Hz; sharps as "C#5"; throws SoundDescriptionError for anything else.
float NoteFrequency(std::string_view noteName);

}  // namespace Engine
