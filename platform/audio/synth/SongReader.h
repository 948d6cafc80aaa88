#pragma once
// The two sequencer forms of a sound description. A pattern is tracks of note names on one beat
// grid. A song names its instruments (a voice each, with a gate, a bend and whether order
// transposes reach it), its patterns (a line of note names per instrument, all of one length) and
// the order they play in, each entry a pattern's name or {"pattern", "transpose"}. Both add their
// notes and answer where the last step ends, in seconds.
#include "platform/audio/synth/SoundJsonReader.h"

namespace Engine {

float ReadPattern(const SoundJsonReader& r, const nlohmann::json& pattern, std::vector<Note>& out);
float ReadSong(const SoundJsonReader& r, const nlohmann::json& song, std::vector<Note>& out);

}  // namespace Engine
