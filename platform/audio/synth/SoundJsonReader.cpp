/*
 * Turns parts of a parsed sound description into Note values. The field readers share one
 * contract: an absent key gives the fallback, while a key that is present but unusable ends in
 * Fail, which throws. Voice builds a template note that holds timbre but no pitch or timing of its
 * own. Sequence then copies that template for each sounding word of a pattern and fills in
 * frequency, start and length.
 */
#include "platform/audio/synth/SoundJsonReader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>

namespace Engine {

// Twelve semitones double the frequency, so 440 Hz raised by 12 gives 880 Hz and lowered by 12
// gives 220 Hz.
float Semitones(float hz, float semitones) { return hz * std::pow(2.0f, semitones / 12.0f); }

void SoundJsonReader::Fail(const std::string& where, const std::string& what) const {
  throw SoundDescriptionError(source + ": " + where + ": " + what);
}

void SoundJsonReader::OnlyKeys(const json& j, const std::string& where, std::initializer_list<const char*> keys) const {
  // Checked first, because items() on an array would offer its indexes as if they were unknown
  // field names.
  if (!j.is_object()) Fail(where, "must be an object");
  const std::set<std::string> known(keys.begin(), keys.end());
  for (const auto& item : j.items())
    if (!known.count(item.key())) Fail(where + "/" + item.key(), "is not a field of a sound");
}

float SoundJsonReader::Number(const json& j, const std::string& where, const char* key, float fallback, float min,
                              float max) const {
  if (!j.contains(key)) return fallback;
  const json& v = j[key];
  if (!v.is_number()) Fail(where + "/" + key, "must be a number");
  const float x = v.get<float>();
  // The bounds are inclusive. NaN would slip past both comparisons, hence the separate finiteness
  // test.
  if (!std::isfinite(x) || x < min || x > max)
    Fail(where + "/" + key, "must lie in " + std::to_string(min) + ".." + std::to_string(max));
  return x;
}

bool SoundJsonReader::Flag(const json& j, const std::string& where, const char* key, bool fallback) const {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_boolean()) Fail(where + "/" + key, "must be true or false");
  return j[key].get<bool>();
}

namespace {

template <typename T, std::size_t N>
T Named(const SoundJsonReader& r, const nlohmann::json& j, const std::string& where, const char* key, T fallback,
        const std::array<std::pair<const char*, T>, N>& names) {
  if (!j.contains(key)) return fallback;
  std::string all;
  for (const auto& [name, value] : names) {
    // A value that is not a string falls through to the same message as an unknown name; `all`
    // gathers the choices for it on the way.
    if (j[key].is_string() && j[key] == name) return value;
    all += all.empty() ? name : std::string(", ") + name;
  }
  r.Fail(where + "/" + key, "must be one of " + all);
}

}  // namespace

Note SoundJsonReader::Voice(const json& j, const std::string& where) const {
  static constexpr std::array<std::pair<const char*, Wave>, 5> waves{
      {{"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}, {"noise", Wave::Noise}}};
  static constexpr std::array<std::pair<const char*, FilterKind>, 3> filters{
      {{"lowpass", FilterKind::LowPass}, {"highpass", FilterKind::HighPass}, {"bandpass", FilterKind::BandPass}}};
  Note n;
  n.wave = Named(*this, j, where, "wave", Wave::Square, waves);
  n.duty = Number(j, where, "duty", 0.5f, 0.01f, 0.99f);
  n.volume = Number(j, where, "volume", 1, 0, 4);
  n.envelope.attack = Number(j, where, "attack", n.envelope.attack, 0, 10);
  n.envelope.decay = Number(j, where, "decay", n.envelope.decay, 0, 10);
  n.envelope.sustain = Number(j, where, "sustain", n.envelope.sustain, 0, 1);
  n.envelope.release = Number(j, where, "release", n.envelope.release, 0, 10);
  if (j.contains("filter")) {
    const json& f = j["filter"];
    const std::string at = where + "/filter";
    OnlyKeys(f, at, {"type", "cutoff", "cutoffEnd", "resonance"});
    if (!f.contains("type")) Fail(at + "/type", "is missing (lowpass, highpass or bandpass)");
    n.filter.kind = Named(*this, f, at, "type", FilterKind::None, filters);
    n.filter.cutoff = Number(f, at, "cutoff", n.filter.cutoff, 20, 20000);
    // Falls back to the cutoff just read, so a filter giving only 800 Hz stays at 800 instead of
    // sweeping to the struct's default.
    n.filter.cutoffEnd = Number(f, at, "cutoffEnd", n.filter.cutoff, 20, 20000);
    n.filter.resonance = Number(f, at, "resonance", n.filter.resonance, 0.5f, 20);
  }
  if (j.contains("vibrato")) {
    const json& v = j["vibrato"];
    const std::string at = where + "/vibrato";
    OnlyKeys(v, at, {"depth", "rate"});
    // The fallback is 0.2, not the struct's 0, so an empty vibrato object already switches vibrato
    // on.
    n.vibrato.depth = Number(v, at, "depth", 0.2f, 0, 12);
    n.vibrato.rate = Number(v, at, "rate", n.vibrato.rate, 0.1f, 40);
  }
  return n;
}

int SoundJsonReader::Sequence(const std::string& text, const std::string& where, const Note& voice, float bend,
                              float step, float gate, float start, float semitones, std::vector<Note>& out) const {
  std::istringstream in(text);
  std::string word;
  int index = 0;
  // Index in `out` of the note that "-" lengthens, SIZE_MAX when none sounds. An index stays valid
  // when push_back reallocates.
  std::size_t sounding = SIZE_MAX;
  for (; in >> word; ++index) {
    if (word == ".") {
      sounding = SIZE_MAX;
      continue;
    }
    if (word == "-") {
      // A hold adds a whole step, ungated: with step 0.25 and gate 0.8, "A4 -" lasts 0.2 + 0.25 =
      // 0.45 seconds.
      if (sounding != SIZE_MAX) out[sounding].length += step;
      continue;
    }
    Note n = voice;
    try {
      // A hit keeps its 1000 Hz whatever the transposition, though the bend below still applies to
      // it.
      n.frequency = word == "x" ? 1000.0f : Semitones(NoteFrequency(word), semitones);
    } catch (const SoundDescriptionError& e) {
      Fail(where, e.what());
    }
    n.frequencyEnd = Semitones(n.frequency, bend);
    // Computed from the index, not by adding steps up, so rounding errors do not accumulate over a
    // long pattern.
    n.start = start + static_cast<float>(index) * step;
    n.length = step * gate;
    sounding = out.size();
    out.push_back(n);
  }
  // Rests and holds count too: "A4 - . x" answers 4.
  return index;
}

}  // namespace Engine
