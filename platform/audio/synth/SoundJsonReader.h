#pragma once
// Reads the fields of a sound description's JSON, failing with the file and the JSON path of
// whatever it cannot use. Shared by the note, pattern and song readers.
#include "platform/audio/synth/SoundDescription.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace Engine {

struct SoundJsonReader {
  using json = nlohmann::json;
  const std::string& source;

  [[noreturn]] void Fail(const std::string& where, const std::string& what) const;
  void OnlyKeys(const json& j, const std::string& where, std::initializer_list<const char*> keys) const;
  float Number(const json& j, const std::string& where, const char* key, float fallback, float min, float max) const;
  bool Flag(const json& j, const std::string& where, const char* key, bool fallback) const;
  // The timbre shared by a note, a pattern's track and a song's instrument: wave, duty, volume,
  // envelope, bend (semitones over the note), filter and vibrato. Only reads; keys are checked by
  // the caller, which adds VoiceKeys to its own.
  Note Voice(const json& j, const std::string& where) const;
  // Note names on a beat grid of `step` seconds from `start`: "." rests, "-" holds the sounding
  // note one step longer, "x" is a hit (for noise drums, where the pitch does not matter). Each
  // note is `voice` at that pitch, `semitones` higher, lasting `gate` of its steps. Answers the
  // number of steps.
  int Sequence(const std::string& text, const std::string& where, const Note& voice, float bend, float step,
               float gate, float start, float semitones, std::vector<Note>& out) const;
};

// The keys SoundJsonReader::Voice reads.
#define BALTRIX_SOUND_VOICE_KEYS "wave", "duty", "volume", "attack", "decay", "sustain", "release", "filter", "vibrato"

// The pitch `semitones` above `hz`.
float Semitones(float hz, float semitones);

}  // namespace Engine
