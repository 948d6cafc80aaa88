#include "platform/audio/synth/SoundDescription.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>

namespace Engine {

namespace {
using nlohmann::json;

struct Reader {
  const std::string& source;

  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw SoundDescriptionError(source + ": " + where + ": " + what);
  }
  void OnlyKeys(const json& j, const std::string& where, std::initializer_list<const char*> keys) const {
    if (!j.is_object()) Fail(where, "must be an object");
    const std::set<std::string> known(keys.begin(), keys.end());
    for (const auto& [key, value] : j.items())
      if (!known.count(key)) Fail(where + "/" + key, "is not a field of a sound");
  }
  float Number(const json& j, const std::string& where, const char* key, float fallback, float min, float max) const {
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    if (!v.is_number()) Fail(where + "/" + key, "must be a number");
    const float x = v.get<float>();
    if (!std::isfinite(x) || x < min || x > max)
      Fail(where + "/" + key, "must lie in " + std::to_string(min) + ".." + std::to_string(max));
    return x;
  }
  Wave WaveOf(const json& j, const std::string& where) const {
    if (!j.contains("wave")) return Wave::Square;
    static const std::array<std::pair<const char*, Wave>, 5> waves{
        {{"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}, {"noise", Wave::Noise}}};
    if (j["wave"].is_string())
      for (const auto& [name, wave] : waves)
        if (j["wave"] == name) return wave;
    Fail(where + "/wave", "must be one of sine, square, triangle, saw, noise");
  }
  // The timbre shared by a note and a pattern's track.
  Note Voice(const json& j, const std::string& where) const {
    Note n;
    n.wave = WaveOf(j, where);
    n.duty = Number(j, where, "duty", 0.5f, 0.01f, 0.99f);
    n.volume = Number(j, where, "volume", 1, 0, 4);
    n.envelope.attack = Number(j, where, "attack", n.envelope.attack, 0, 10);
    n.envelope.decay = Number(j, where, "decay", n.envelope.decay, 0, 10);
    n.envelope.sustain = Number(j, where, "sustain", n.envelope.sustain, 0, 1);
    n.envelope.release = Number(j, where, "release", n.envelope.release, 0, 10);
    return n;
  }
};

constexpr float kMaxSeconds = 120;  // a description is a short sound or a loop, never an album
}  // namespace

float NoteFrequency(std::string_view name) {
  static constexpr std::string_view letters = "CDEFGAB";
  static constexpr std::array<int, 7> semitones{0, 2, 4, 5, 7, 9, 11};
  const auto bad = [&] { return SoundDescriptionError("\"" + std::string(name) + "\" is not a note name (such as A4 or C#5)"); };
  if (name.size() < 2 || name.size() > 3) throw bad();
  const auto letter = letters.find(name[0]);
  if (letter == std::string_view::npos) throw bad();
  int semitone = semitones[letter];
  std::size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  }
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') throw bad();
  const int octave = name[at] - '0';
  const int fromA4 = semitone - 9 + (octave - 4) * 12;
  return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
}

SoundDescription ParseSoundDescription(std::string_view text, const std::string& name, const std::string& source) {
  const Reader r{source};
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    throw SoundDescriptionError(source + ": not JSON: " + e.what());
  }
  r.OnlyKeys(j, "", {"length", "volume", "loop", "notes", "pattern"});
  SoundDescription d;
  d.name = name;
  d.volume = r.Number(j, "", "volume", d.volume, 0, 1);
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) r.Fail("/loop", "must be true or false");
    d.loop = j["loop"].get<bool>();
  }
  float end = 0;
  if (j.contains("notes")) {
    if (!j["notes"].is_array()) r.Fail("/notes", "must be a list");
    for (std::size_t i = 0; i < j["notes"].size(); ++i) {
      const json& nj = j["notes"][i];
      const std::string where = "/notes/" + std::to_string(i);
      r.OnlyKeys(nj, where, {"wave", "frequency", "frequencyEnd", "duty", "start", "length", "volume", "attack", "decay", "sustain", "release"});
      Note n = r.Voice(nj, where);
      n.frequency = r.Number(nj, where, "frequency", 440, 1, 20000);
      n.frequencyEnd = r.Number(nj, where, "frequencyEnd", n.frequency, 1, 20000);
      n.start = r.Number(nj, where, "start", 0, 0, kMaxSeconds);
      n.length = r.Number(nj, where, "length", 0.1f, 0.001f, kMaxSeconds);
      end = std::max(end, n.start + n.length);
      d.notes.push_back(n);
    }
  }
  if (j.contains("pattern")) {
    const json& p = j["pattern"];
    r.OnlyKeys(p, "/pattern", {"bpm", "stepsPerBeat", "tracks"});
    const float bpm = r.Number(p, "/pattern", "bpm", 120, 20, 400);
    const float steps = r.Number(p, "/pattern", "stepsPerBeat", 2, 1, 16);
    const float step = 60.0f / bpm / steps;
    if (!p.contains("tracks") || !p["tracks"].is_array()) r.Fail("/pattern/tracks", "must be a list");
    for (std::size_t t = 0; t < p["tracks"].size(); ++t) {
      const json& tj = p["tracks"][t];
      const std::string where = "/pattern/tracks/" + std::to_string(t);
      r.OnlyKeys(tj, where, {"wave", "duty", "volume", "attack", "decay", "sustain", "release", "gate", "notes"});
      const Note voice = r.Voice(tj, where);
      const float gate = r.Number(tj, where, "gate", 0.8f, 0.05f, 1);
      if (!tj.contains("notes") || !tj["notes"].is_string()) r.Fail(where + "/notes", "must be a text of note names");
      // Note names on the beat grid: "." rests, "-" holds this track's sounding note one step
      // longer, "x" is a hit (for noise drums, where the pitch does not matter).
      std::istringstream in(tj["notes"].get<std::string>());
      std::string word;
      int index = 0;
      std::size_t sounding = SIZE_MAX;
      for (; in >> word; ++index) {
        if (word == ".") {
          sounding = SIZE_MAX;
          continue;
        }
        if (word == "-") {
          if (sounding != SIZE_MAX) d.notes[sounding].length += step;
          continue;
        }
        Note n = voice;
        try {
          n.frequency = n.frequencyEnd = word == "x" ? 1000.0f : NoteFrequency(word);
        } catch (const SoundDescriptionError& e) {
          r.Fail(where + "/notes", e.what());
        }
        n.start = static_cast<float>(index) * step;
        n.length = step * gate;
        sounding = d.notes.size();
        d.notes.push_back(n);
      }
      end = std::max(end, static_cast<float>(index) * step);
    }
  }
  d.length = r.Number(j, "", "length", end, 0.001f, kMaxSeconds);
  if (d.notes.empty()) r.Fail("", "has no notes: a sound needs \"notes\" or a \"pattern\"");
  return d;
}

}  // namespace Engine
