/*
 * Reads the two sequencer forms into one flat list of notes with absolute times. Both turn tempo
 * into seconds per step, read the voices and hand each line of note names to the reader's
 * Sequence, whose step count gives the length. A pattern starts all its tracks at 0, while a song
 * checks its instruments and patterns first and then walks the order, moving a time cursor on by
 * each pattern's length. The checks rely on Fail not returning, since the lines after them use the
 * value just tested.
 */
#include "platform/audio/synth/SongReader.h"

#include <map>

namespace Engine {

namespace {
using nlohmann::json;

struct Beat {
  float step;  // seconds
};

// With the defaults, 120 beats a minute at 2 steps each, a step lasts 60 / 120 / 2 = 0.25 s.
Beat ReadBeat(const SoundJsonReader& r, const json& j, const std::string& where) {
  const float bpm = r.Number(j, where, "bpm", 120, 20, 400);
  const float steps = r.Number(j, where, "stepsPerBeat", 2, 1, 16);
  return {60.0f / bpm / steps};
}

struct Instrument {
  Note voice;
  float gate;
  float bend;
  bool transposes;
};

Instrument ReadInstrument(const SoundJsonReader& r, const json& j, const std::string& where) {
  return {r.Voice(j, where), r.Number(j, where, "gate", 0.8f, 0.05f, 1), r.Number(j, where, "bend", 0, -48, 48),
          r.Flag(j, where, "transpose", true)};
}

}  // namespace

float ReadPattern(const SoundJsonReader& r, const json& p, std::vector<Note>& out) {
  r.OnlyKeys(p, "/pattern", {"bpm", "stepsPerBeat", "tracks"});
  const Beat beat = ReadBeat(r, p, "/pattern");
  if (!p.contains("tracks") || !p["tracks"].is_array()) r.Fail("/pattern/tracks", "must be a list");
  int steps = 0;
  for (std::size_t t = 0; t < p["tracks"].size(); ++t) {
    const json& tj = p["tracks"][t];
    const std::string where = "/pattern/tracks/" + std::to_string(t);
    // "transpose" is not accepted for a track, because only a song's order can transpose.
    r.OnlyKeys(tj, where, {BALTRIX_SOUND_VOICE_KEYS, "gate", "bend", "notes"});
    const Instrument in = ReadInstrument(r, tj, where);
    if (!tj.contains("notes") || !tj["notes"].is_string()) r.Fail(where + "/notes", "must be a text of note names");
    // Tracks may differ in length and the longest one counts: tracks of 8 and 16 steps at 0.25 s
    // give 4 s.
    steps = std::max(steps, r.Sequence(tj["notes"], where + "/notes", in.voice, in.bend, beat.step, in.gate, 0, 0, out));
  }
  return static_cast<float>(steps) * beat.step;
}

float ReadSong(const SoundJsonReader& r, const json& s, std::vector<Note>& out) {
  r.OnlyKeys(s, "/song", {"bpm", "stepsPerBeat", "instruments", "patterns", "order"});
  const Beat beat = ReadBeat(r, s, "/song");
  if (!s.contains("instruments") || !s["instruments"].is_object()) r.Fail("/song/instruments", "must be an object of named voices");
  std::map<std::string, Instrument> instruments;
  for (const auto& item : s["instruments"].items()) {
    const std::string where = "/song/instruments/" + item.key();
    r.OnlyKeys(item.value(), where, {BALTRIX_SOUND_VOICE_KEYS, "gate", "bend", "transpose"});
    instruments.emplace(item.key(), ReadInstrument(r, item.value(), where));
  }
  if (!s.contains("patterns") || !s["patterns"].is_object()) r.Fail("/song/patterns", "must be an object of named patterns");
  const json& patterns = s["patterns"];
  // Every pattern is checked here, including those the order never plays. This is what lets the
  // loop below look up instruments with at() without a missing key.
  for (const auto& pattern : patterns.items()) {
    if (!pattern.value().is_object()) r.Fail("/song/patterns/" + pattern.key(), "must be an object of note lines");
    for (const auto& line : pattern.value().items()) {
      const std::string where = "/song/patterns/" + pattern.key() + "/" + line.key();
      if (!instruments.count(line.key())) r.Fail(where, "names no instrument of the song");
      if (!line.value().is_string()) r.Fail(where, "must be a text of note names");
    }
  }
  if (!s.contains("order") || !s["order"].is_array() || s["order"].empty())
    r.Fail("/song/order", "must be a list of pattern names");
  float at = 0;
  for (std::size_t i = 0; i < s["order"].size(); ++i) {
    const json& entry = s["order"][i];
    const std::string where = "/song/order/" + std::to_string(i);
    std::string name;
    float transpose = 0;
    // A plain string is short for an entry with that pattern and a transpose of 0.
    if (entry.is_string()) {
      name = entry.get<std::string>();
    } else {
      r.OnlyKeys(entry, where, {"pattern", "transpose"});
      if (!entry.contains("pattern") || !entry["pattern"].is_string()) r.Fail(where + "/pattern", "must name a pattern");
      name = entry["pattern"].get<std::string>();
      transpose = r.Number(entry, where, "transpose", 0, -24, 24);
    }
    if (!patterns.contains(name)) r.Fail(where, "\"" + name + "\" names no pattern of the song");
    // Here -1 means that no line has been read yet, so the first line sets the length the others
    // must match.
    int steps = -1;
    for (const auto& line : patterns[name].items()) {
      const Instrument& in = instruments.at(line.key());
      const std::string lineWhere = "/song/patterns/" + name + "/" + line.key();
      // The cursor is the start time for every line of the pattern, so they sound together. An
      // instrument with "transpose" set to false, such as a drum, keeps its pitch when the entry
      // shifts the rest.
      const int n = r.Sequence(line.value(), lineWhere, in.voice, in.bend, beat.step, in.gate, at,
                               in.transposes ? transpose : 0, out);
      // Lines of unequal length would shift every later pattern against the beat.
      if (steps >= 0 && n != steps)
        r.Fail(lineWhere, std::to_string(n) + " steps where the pattern's other lines have " + std::to_string(steps));
      steps = n;
    }
    // A pattern without lines leaves steps at -1, which counts as 0 and takes no time. Otherwise
    // 16 steps of 0.25 s start the next entry 4 s later.
    at += static_cast<float>(std::max(steps, 0)) * beat.step;
  }
  return at;
}

}  // namespace Engine
