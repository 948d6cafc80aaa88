/*
 * Follows a sound from its JSON description to finished samples. ParseSoundDescription turns
 * notes, patterns or songs into one flat list of timed notes, ClipsOf adds the pitch variants, and
 * Synthesize renders a description at a given rate. SoundBank does this for a directory and takes
 * rendered files where it can. Most tests use a few notes at round rates so the expected numbers
 * can be worked out by hand, while one loads the shipped sounds.
 */
#include "platform/audio/synth/SoundBank.h"
#include "platform/audio/synth/Synth.h"
#include "platform/core/Log.h"
#include "platform/scene/AssetsDir.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <fstream>

using namespace Engine;

namespace {

// The largest absolute value, or 0 for an empty list.
float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float x : s) p = std::max(p, std::abs(x));
  return p;
}

TEST(Synth, NoteNamesGiveEqualTemperedPitches) {
  // A semitone is a factor of the twelfth root of two: A#4 is 440 times 1.05946, and C4 lies nine
  // semitones below A4.
  const std::pair<const char*, float> cases[] = {{"A4", 440}, {"A5", 880}, {"C4", 261.626f}, {"A#4", 466.164f}, {"C0", 16.352f}};
  for (const auto& [name, hz] : cases) EXPECT_NEAR(NoteFrequency(name), hz, 0.01f) << name;
  // A name needs a capital A to G, an optional sharp and a single octave digit; flats and octave 9
  // are refused.
  for (const char* bad : {"", "H4", "A", "A9", "A#", "Ab4", "a4", "C#44"})
    EXPECT_THROW(NoteFrequency(bad), SoundDescriptionError) << bad;
}

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleases) {
  // Attack, decay, sustain level and release. The release lies inside the note's length: for a
  // note of 1 s it runs from 0.8 to 1.0, so 0.9 is halfway down from 0.5.
  const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
  const std::pair<float, float> cases[] = {{-0.1f, 0}, {0.05f, 0.5f}, {0.1f, 1}, {0.15f, 0.75f},
                                           {0.5f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0}};
  for (const auto& [t, level] : cases) EXPECT_NEAR(EnvelopeLevel(e, t, 1.0f), level, 1e-4f) << t;
}

TEST(Synth, AClipHasItsLengthAndItsVolumeAtThePeak) {
  const SoundDescription d = ParseSoundDescription(
      R"({"volume": 0.6, "notes": [{"wave": "square", "frequency": 440, "frequencyEnd": 880, "length": 0.2},
                                   {"wave": "noise", "start": 0.1, "length": 0.15}]})", "beep", "beep.json");
  // The second note ends at 0.1 + 0.15, later than the first at 0.2, and at 1000 Hz that makes 250
  // samples.
  EXPECT_FLOAT_EQ(d.length, 0.25f) << "the clip lasts to the end of its last note";
  const std::vector<float> samples = Synthesize(d, 1000);
  EXPECT_EQ(samples.size(), 250u);
  EXPECT_NEAR(Peak(samples), 0.6f, 1e-5f);
  // Holds for the noise note too, so its random values have to restart from the same state on each
  // call.
  EXPECT_EQ(Synthesize(d, 1000), samples) << "the same description gives the same sound";
}

TEST(Synth, APatternLaysNotesOnTheBeatGrid) {
  const SoundDescription d = ParseSoundDescription(
      R"({"pattern": {"bpm": 120, "stepsPerBeat": 2, "tracks": [{"gate": 0.5, "notes": "A4 - . C5 x ."}]}})", "m", "m.json");
  // A dash lengthens the note before it, a dot is a rest and x strikes a note without naming a
  // pitch, so six steps give three notes.
  ASSERT_EQ(d.notes.size(), 3u);
  EXPECT_FLOAT_EQ(d.length, 1.5f);  // six steps of a quarter second
  EXPECT_FLOAT_EQ(d.notes[0].start, 0);
  // The gate of 0.5 sounds for half a step, 0.125 s, and the dash adds a full step of 0.25 s.
  EXPECT_FLOAT_EQ(d.notes[0].length, 0.375f) << "held one step longer";
  EXPECT_FLOAT_EQ(d.notes[1].start, 0.75f);
  EXPECT_NEAR(d.notes[1].frequency, 523.25f, 0.01f);
  EXPECT_FLOAT_EQ(d.notes[2].start, 1.0f);
}

TEST(Synth, ASongPlaysItsPatternsInOrderAndTransposesOnlyTuneInstruments) {
  const SoundDescription d = ParseSoundDescription(R"({"song": {"bpm": 60, "stepsPerBeat": 1,
      "instruments": {"lead": {"wave": "saw", "gate": 1}, "kick": {"wave": "sine", "bend": -12, "transpose": false}},
      "patterns": {"A": {"lead": "A4 -", "kick": "A2 ."}, "B": {"lead": ". A4"}},
      "order": ["A", {"pattern": "B", "transpose": 12}, {"pattern": "A", "transpose": 2}]}})", "s", "s.json");
  EXPECT_FLOAT_EQ(d.length, 6.0f) << "three patterns of two one-second steps";
  // Pattern A gives two notes each time it is played and B gives one.
  ASSERT_EQ(d.notes.size(), 5u);
  // Finds a note by wave and start, so the test does not depend on the order of the list. When
  // none matches it records a failure and returns a default note, and the remaining checks still
  // run.
  const auto at = [&](Wave wave, float start) {
    for (const Note& n : d.notes)
      if (n.wave == wave && n.start == start) return n;
    ADD_FAILURE() << "no note at " << start;
    return Note{};
  };
  EXPECT_FLOAT_EQ(at(Wave::Saw, 0).length, 2.0f) << "held over both steps";
  EXPECT_NEAR(at(Wave::Sine, 0).frequencyEnd, 55, 0.01f) << "the kick bends an octave down";
  // B begins at 2 s and its note is on the second step, hence 3 s; the transpose of 12 doubles 440
  // to 880.
  EXPECT_NEAR(at(Wave::Saw, 3).frequency, 880, 0.01f);
  // Two semitones up from 440 gives 493.88, while the kick in the same pattern stays at A2, 110
  // Hz.
  EXPECT_NEAR(at(Wave::Saw, 4).frequency, 493.88f, 0.01f) << "the lead follows the order's transpose";
  EXPECT_NEAR(at(Wave::Sine, 4).frequency, 110, 0.01f) << "the kick does not";
}

TEST(Synth, VariantsAreTheSoundAtOtherPitches) {
  const SoundDescription d = ParseSoundDescription(
      R"({"variants": [12, -12], "notes": [{"frequency": 440, "filter": {"type": "lowpass", "cutoff": 1000}}]})", "hit", "h.json");
  const std::vector<SoundDescription> clips = ClipsOf(d);
  // The sound itself comes first under its plain name, then one clip per variant, shifted by that
  // many semitones.
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[1].name, "hit#1");
  EXPECT_EQ(clips[2].name, "hit#2");
  EXPECT_NEAR(clips[1].notes[0].frequency, 880, 0.01f);
  EXPECT_NEAR(clips[1].notes[0].filter.cutoff, 2000, 0.1f) << "the filter follows the pitch";
  EXPECT_NEAR(clips[2].notes[0].frequency, 220, 0.01f);
}

TEST(Synth, ALoopsTailWrapsToItsStartAndAOneShotsIsCut) {
  // The note runs from 0.5 s to 1.5 s in a clip of 1 s, so its last half second is either wrapped
  // to the start or cut.
  const char* text = R"({"length": 1, "loop": %s, "notes": [{"wave": "sine", "frequency": 50, "start": 0.5, "length": 1, "release": 0}]})";
  for (const bool loop : {true, false}) {
    char json[256];
    std::snprintf(json, sizeof json, text, loop ? "true" : "false");
    const std::vector<float> s = Synthesize(ParseSoundDescription(json, "l", "l.json"), 1000);
    ASSERT_EQ(s.size(), 1000u);
    // The first 0.4 s lie before the note's own start, so sound there can only be the wrapped
    // tail.
    const float head = Peak(std::vector<float>(s.begin(), s.begin() + 400));
    if (loop) EXPECT_GT(head, 0.5f) << "the note rings on past the loop point";
    else EXPECT_EQ(head, 0.0f);
  }
}

TEST(Synth, LoudnessSetsTheLoudestWindowUnderThePeakCeiling) {
  const auto render = [](const char* json) { return Synthesize(ParseSoundDescription(json, "x", "x.json")); };
  const std::vector<float> quiet = render(R"({"loudness": -20, "notes": [{"wave": "sine", "length": 0.5}]})");
  // Loudness is the RMS of the loudest window in decibels, not the peak.
  EXPECT_NEAR(ToDecibels(LoudestRms(quiet, SynthFrequency)), -20, 0.1f);
  const std::vector<float> loud = render(R"({"loudness": -2, "notes": [{"wave": "sine", "length": 0.5}]})");
  // A sine's peak is about 3 dB above its RMS, so -2 dB would need a peak near +1 dB. The ceiling
  // wins and the sound stays quieter than asked.
  EXPECT_NEAR(PeakLevel(loud), PeakCeiling, 1e-4f) << "a sine cannot be that loud without clipping";
}

TEST(Synth, ALowPassTakesTheHissOutOfNoise) {
  const auto crossings = [](const char* json) {
    const std::vector<float> s = Synthesize(ParseSoundDescription(json, "n", "n.json"));
    int n = 0;
    // Counts sign changes between neighbouring samples, a simple measure of how much high
    // frequency a sound holds.
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
  };
  const int raw = crossings(R"({"notes": [{"wave": "noise", "length": 0.2}]})");
  const int dark = crossings(R"({"notes": [{"wave": "noise", "length": 0.2, "filter": {"type": "lowpass", "cutoff": 300, "resonance": 0.7}}]})");
  EXPECT_LT(dark * 5, raw) << raw << " zero crossings unfiltered, " << dark << " through 300 Hz";
}

TEST(Synth, ADescriptionItCannotUseSaysWhereInTheFile) {
  // Apart from the first two, each case expects the path of the offending value inside the JSON. A
  // misspelt key is refused under its own name instead of being ignored, a filter needs a type,
  // and the parts of one pattern must have equal numbers of steps.
  const std::pair<const char*, const char*> cases[] = {
      {"[", "not JSON"},
      {R"({"notes": []})", "has no notes"},
      {R"({"notes": [{"wave": "organ"}]})", "/notes/0/wave"},
      {R"({"notes": [{"frequency": -5}]})", "/notes/0/frequency"},
      {R"({"notes": [{"lenght": 1}]})", "/notes/0/lenght"},
      {R"({"volume": 3, "notes": [{}]})", "/volume"},
      {R"({"length": 1e9, "notes": [{}]})", "/length"},
      {R"({"pattern": {"tracks": [{"notes": "A4 Q9"}]}})", "/pattern/tracks/0/notes"},
      {R"({"pattern": {"tracks": {}}})", "/pattern/tracks"},
      {R"({"notes": [{"filter": {"type": "comb"}}]})", "/notes/0/filter/type"},
      {R"({"notes": [{"filter": {"cutoff": 100}}]})", "/notes/0/filter/type"},
      {R"({"variants": [99], "notes": [{}]})", "/variants/0"},
      {R"({"song": {"instruments": {"a": {}}, "patterns": {"P": {"b": "A4"}}, "order": ["P"]}})", "/song/patterns/P/b"},
      {R"({"song": {"instruments": {"a": {}}, "patterns": {"P": {"a": "A4"}}, "order": ["Q"]}})", "/song/order/0"},
      {R"({"song": {"instruments": {"a": {}, "b": {}}, "patterns": {"P": {"a": "A4 .", "b": "A4"}}, "order": ["P"]}})", "/song/patterns/P/b"},
  };
  for (const auto& [text, where] : cases) {
    try {
      ParseSoundDescription(text, "bad", "bad.json");
      // Reached only when parsing did not throw; it records the failure and goes on to the next
      // case.
      ADD_FAILURE() << text << " was accepted";
    } catch (const SoundDescriptionError& e) {
      EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
    }
  }
}

TEST(SoundBank, EveryEffectIsShortAndEveryPieceOfMusicLoopsAfterAMinute) {
  // The build's rendered files where they are current (the mix test measures them); whatever
  // they lack is synthesised here.
  Debug::SetEcho(false);
  LogCapture log;
  const SoundBank bank(FindAssetsDir() / "audio", FindRenderedSounds());
  Debug::SetEcho(true);
  // Only errors fail the test: a warning that rendered files are out of date is allowed, since
  // those sounds are synthesised.
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  const char* effects[] = {"BUTTON",      "GAME_START", "GAME_END",   "GAME_FAIL",   "SHIELD_ON",   "SHIELD_OFF",
                           "BALL_BOUNCE", "BALL_PAUSE", "BALL_SPEED", "BREAK_WALL",  "DEAD_WALL",   "TURRET_FIRE",
                           "EXPLOSION",   "GOLD_EXPLOSION", "GET_GOLD", "POSITIVE",  "NEGATIVE"};
  for (const char* name : effects) {
    const auto clip = bank.Find(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.04f) << name;
    EXPECT_LT(clip->length(), 1.0f) << name << ": an effect is a short sound";
  }
  for (const char* name : {"BGM", "BGM_BLUE", "BGM_GREEN", "BGM_YELLOW", "BGM_RED"}) {
    const auto music = bank.Find(name);
    ASSERT_TRUE(music) << name;
    // A lower bound on the loop, so the music does not repeat within its first minute.
    EXPECT_GE(music->length(), 60.0f) << name;
  }
  // Numbering starts after the sound itself, so #7 exists only if its description lists at least
  // seven variants.
  EXPECT_TRUE(bank.Find("GET_GOLD#7") && bank.Find("BALL_BOUNCE#5")) << "the pitch variants the game asks for";
}

TEST(SoundBank, ABrokenDescriptionIsLoggedAndTheOthersStillLoad) {
  const TempDir temp;
  const auto& dir = temp.path();
  std::ofstream(dir / "GOOD.json") << R"({"notes": [{"length": 0.1}]})";
  // Valid JSON with a number where a wave name belongs, so it is the parser of descriptions that
  // refuses it.
  std::ofstream(dir / "BROKEN.json") << R"({"notes": [{"wave": 7}]})";
  std::ofstream(dir / "notes.txt") << "not a sound";
  Debug::SetEcho(false);
  LogCapture log;
  const SoundBank bank(dir);
  Debug::SetEcho(true);
  EXPECT_TRUE(bank.Find("GOOD"));
  EXPECT_FALSE(bank.Find("BROKEN"));
  // Neither the broken description nor the text file counts as a sound.
  EXPECT_EQ(bank.size(), 1u);
  EXPECT_TRUE(log.Contains("BROKEN.json", LogLevel::Error));
}

}  // namespace
