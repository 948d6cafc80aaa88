#include "platform/audio/synth/SoundBank.h"
#include "platform/audio/synth/Synth.h"
#include "platform/core/Log.h"
#include "platform/scene/AssetsDir.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

using namespace Engine;

namespace {

float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float x : s) p = std::max(p, std::abs(x));
  return p;
}

TEST(Synth, NoteNamesGiveEqualTemperedPitches) {
  const std::pair<const char*, float> cases[] = {{"A4", 440}, {"A5", 880}, {"C4", 261.626f}, {"A#4", 466.164f}, {"C0", 16.352f}};
  for (const auto& [name, hz] : cases) EXPECT_NEAR(NoteFrequency(name), hz, 0.01f) << name;
  for (const char* bad : {"", "H4", "A", "A9", "A#", "Ab4", "a4", "C#44"})
    EXPECT_THROW(NoteFrequency(bad), SoundDescriptionError) << bad;
}

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleases) {
  const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
  const std::pair<float, float> cases[] = {{-0.1f, 0}, {0.05f, 0.5f}, {0.1f, 1}, {0.15f, 0.75f},
                                           {0.5f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0}};
  for (const auto& [t, level] : cases) EXPECT_NEAR(EnvelopeLevel(e, t, 1.0f), level, 1e-4f) << t;
}

TEST(Synth, AClipHasItsLengthAndItsVolumeAtThePeak) {
  const SoundDescription d = ParseSoundDescription(
      R"({"volume": 0.6, "notes": [{"wave": "square", "frequency": 440, "frequencyEnd": 880, "length": 0.2},
                                   {"wave": "noise", "start": 0.1, "length": 0.15}]})", "beep", "beep.json");
  EXPECT_FLOAT_EQ(d.length, 0.25f) << "the clip lasts to the end of its last note";
  const std::vector<float> samples = Synthesize(d, 1000);
  EXPECT_EQ(samples.size(), 250u);
  EXPECT_NEAR(Peak(samples), 0.6f, 1e-5f);
  EXPECT_EQ(Synthesize(d, 1000), samples) << "the same description gives the same sound";
}

TEST(Synth, APatternLaysNotesOnTheBeatGrid) {
  const SoundDescription d = ParseSoundDescription(
      R"({"pattern": {"bpm": 120, "stepsPerBeat": 2, "tracks": [{"gate": 0.5, "notes": "A4 - . C5 x ."}]}})", "m", "m.json");
  ASSERT_EQ(d.notes.size(), 3u);
  EXPECT_FLOAT_EQ(d.length, 1.5f);  // six steps of a quarter second
  EXPECT_FLOAT_EQ(d.notes[0].start, 0);
  EXPECT_FLOAT_EQ(d.notes[0].length, 0.375f) << "held one step longer";
  EXPECT_FLOAT_EQ(d.notes[1].start, 0.75f);
  EXPECT_NEAR(d.notes[1].frequency, 523.25f, 0.01f);
  EXPECT_FLOAT_EQ(d.notes[2].start, 1.0f);
}

TEST(Synth, ADescriptionItCannotUseSaysWhereInTheFile) {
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
  };
  for (const auto& [text, where] : cases) {
    try {
      ParseSoundDescription(text, "bad", "bad.json");
      ADD_FAILURE() << text << " was accepted";
    } catch (const SoundDescriptionError& e) {
      EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
    }
  }
}

TEST(SoundBank, EverySoundOfTheGameIsSynthesisedAudibleAndShort) {
  Debug::SetEcho(false);
  LogCapture log;
  const SoundBank bank(FindAssetsDir() / "audio");
  Debug::SetEcho(true);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  const char* effects[] = {"BUTTON",      "GAME_START", "GAME_END",   "GAME_FAIL",   "SHIELD_ON",   "SHIELD_OFF",
                           "BALL_BOUNCE", "BALL_PAUSE", "BALL_SPEED", "BREAK_WALL",  "DEAD_WALL",   "TURRET_FIRE",
                           "EXPLOSION",   "GOLD_EXPLOSION", "GET_GOLD", "POSITIVE",  "NEGATIVE"};
  for (const char* name : effects) {
    const auto clip = bank.Find(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(Peak(clip->data()), 0.5f) << name;
    EXPECT_GT(clip->length(), 0.04f) << name;
    EXPECT_LT(clip->length(), 1.0f) << name << ": an effect is a short sound";
  }
  const auto music = bank.Find("BGM");
  ASSERT_TRUE(music);
  EXPECT_GT(music->length(), 10.0f) << "the music loops a whole pattern";
  EXPECT_GT(Peak(music->data()), 0.3f);
  EXPECT_EQ(bank.size(), 18u);
}

TEST(SoundBank, ABrokenDescriptionIsLoggedAndTheOthersStillLoad) {
  const TempDir temp;
  const auto& dir = temp.path();
  std::ofstream(dir / "GOOD.json") << R"({"notes": [{"length": 0.1}]})";
  std::ofstream(dir / "BROKEN.json") << R"({"notes": [{"wave": 7}]})";
  std::ofstream(dir / "notes.txt") << "not a sound";
  Debug::SetEcho(false);
  LogCapture log;
  const SoundBank bank(dir);
  Debug::SetEcho(true);
  EXPECT_TRUE(bank.Find("GOOD"));
  EXPECT_FALSE(bank.Find("BROKEN"));
  EXPECT_EQ(bank.size(), 1u);
  EXPECT_TRUE(log.Contains("BROKEN.json", LogLevel::Error));
}

}  // namespace
