/*
 * Turns the JSON text of one sound into a checked description and derives its pitch variants.
 * Parsing gathers notes from the "notes" list, the pattern and the song into a single list,
 * tracking the latest end among them, which becomes the length unless one is given. ClipsOf then
 * expands the result into the separate clips to be rendered, named by VariantName so that a player
 * can find them by number.
 */
#include "platform/audio/synth/SoundDescription.h"

#include "platform/audio/synth/SongReader.h"
#include "platform/audio/synth/SoundJsonReader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {
using nlohmann::json;

constexpr float kMaxSeconds = 180;  // a description is a short sound or a piece of music, never an album
constexpr std::size_t kMaxVariants = 16;
}  // namespace

// Counts semitones from A4 and doubles the frequency every 12. For C#5 the letter gives 0 and the
// sharp 1, so 1 - 9 + 12 = 4 semitones above 440 Hz, about 554.4 Hz.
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
  // The length is compared first, so "C#", which has no octave, is rejected before name[2] is
  // read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') throw bad();
  const int octave = name[at] - '0';
  const int fromA4 = semitone - 9 + (octave - 4) * 12;
  return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
}

SoundDescription ParseSoundDescription(std::string_view text, const std::string& name, const std::string& source) {
  const SoundJsonReader r{source};
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    throw SoundDescriptionError(source + ": not JSON: " + e.what());
  }
  r.OnlyKeys(j, "", {"length", "volume", "loudness", "loop", "variants", "notes", "pattern", "song"});
  SoundDescription d;
  d.name = name;
  d.volume = r.Number(j, "", "volume", d.volume, 0, 1);
  // The field is set only when the key is present, so a sound without a loudness target stays
  // distinguishable from one that has it.
  if (j.contains("loudness")) d.loudness = r.Number(j, "", "loudness", 0, -60, -1);
  d.loop = r.Flag(j, "", "loop", false);
  if (j.contains("variants")) {
    const json& v = j["variants"];
    if (!v.is_array() || v.empty() || v.size() > kMaxVariants)
      r.Fail("/variants", "must be a list of 1 to " + std::to_string(kMaxVariants) + " pitch offsets in semitones");
    for (std::size_t i = 0; i < v.size(); ++i) {
      // The type test must come first, because get<float> on a text or a list throws the JSON
      // library's own error instead of one that names the place.
      if (!v[i].is_number() || !std::isfinite(v[i].get<float>()) || std::abs(v[i].get<float>()) > 24)
        r.Fail("/variants/" + std::to_string(i), "must be a number of semitones in -24..24");
      d.variants.push_back(v[i].get<float>());
    }
  }
  float end = 0;
  if (j.contains("notes")) {
    if (!j["notes"].is_array()) r.Fail("/notes", "must be a list");
    for (std::size_t i = 0; i < j["notes"].size(); ++i) {
      const json& nj = j["notes"][i];
      const std::string where = "/notes/" + std::to_string(i);
      r.OnlyKeys(nj, where, {BALTRIX_SOUND_VOICE_KEYS, "frequency", "frequencyEnd", "start", "length"});
      Note n = r.Voice(nj, where);
      n.frequency = r.Number(nj, where, "frequency", 440, 1, 20000);
      // The end frequency defaults to the start frequency, so a note without "frequencyEnd" holds
      // its pitch.
      n.frequencyEnd = r.Number(nj, where, "frequencyEnd", n.frequency, 1, 20000);
      n.start = r.Number(nj, where, "start", 0, 0, kMaxSeconds);
      n.length = r.Number(nj, where, "length", 0.1f, 0.001f, kMaxSeconds);
      end = std::max(end, n.start + n.length);
      d.notes.push_back(n);
    }
  }
  if (j.contains("pattern")) end = std::max(end, ReadPattern(r, j["pattern"], d.notes));
  if (j.contains("song")) end = std::max(end, ReadSong(r, j["song"], d.notes));
  // The end is tested apart from "length", so a short stated length cannot hide notes that run
  // past the limit.
  if (end > kMaxSeconds) r.Fail("", "lasts " + std::to_string(end) + " s, more than a sound may");
  d.length = r.Number(j, "", "length", end, 0.001f, kMaxSeconds);
  if (d.notes.empty()) r.Fail("", "has no notes: a sound needs \"notes\", a \"pattern\" or a \"song\"");
  return d;
}

// Shifts pitch and leaves every time as it is, so a variant lasts as long as its base. At 12
// semitones the ratio is 2: 440 Hz becomes 880 Hz, and a filter cutoff of 12000 Hz stops at 20000
// Hz.
SoundDescription Transposed(const SoundDescription& sound, float semitones, std::string name) {
  SoundDescription d = sound;
  d.name = std::move(name);
  d.variants.clear();
  const float ratio = std::pow(2.0f, semitones / 12.0f);
  for (Note& n : d.notes) {
    n.frequency *= ratio;
    n.frequencyEnd *= ratio;
    n.filter.cutoff = std::min(n.filter.cutoff * ratio, 20000.0f);
    n.filter.cutoffEnd = std::min(n.filter.cutoffEnd * ratio, 20000.0f);
  }
  return d;
}

std::string VariantName(std::string_view name, std::size_t index) { return std::string(name) + "#" + std::to_string(index); }

// The base clip comes first and the variants count from 1: offsets -2 and 3 for a sound named hit
// give hit, hit#1 and hit#2. Each result has an empty variant list, so expanding it again yields
// only itself.
std::vector<SoundDescription> ClipsOf(const SoundDescription& sound) {
  std::vector<SoundDescription> clips{sound};
  clips.front().variants.clear();
  for (std::size_t i = 0; i < sound.variants.size(); ++i)
    clips.push_back(Transposed(sound, sound.variants[i], VariantName(sound.name, i + 1)));
  return clips;
}

}  // namespace Engine
