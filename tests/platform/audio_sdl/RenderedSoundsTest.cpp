/*
 * Checks that rendered sounds are written and read back whole, and that the bank uses them only
 * while they match their descriptions. Each WAV file stores a key made from the description text,
 * and the bank compares it with the key of the text it loads.
 */
#include "platform/audio/synth/SoundBank.h"
#include "platform/audio/synth/WavFile.h"
#include "platform/core/Log.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Engine;

namespace {

TEST(RenderedSounds, AWavFileKeepsItsFormatLengthAndKey) {
  const TempDir temp;
  const auto file = temp.path() / "a.wav";
  ASSERT_TRUE(WriteWav(file, std::vector<float>(301, 0.5f), 22050, "abc"));
  const std::optional<WavInfo> info = ReadWavInfo(file);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frequency, 22050);
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->samples, 301);
  EXPECT_EQ(info->key, "abc");
  // Starts like a WAV file but has no usable chunks, so matching the first letters is not enough.
  std::ofstream(temp.path() / "junk.wav") << "RIFF....WAVEjunk";
  EXPECT_FALSE(ReadWavInfo(temp.path() / "junk.wav"));
  EXPECT_FALSE(ReadWavInfo(temp.path() / "missing.wav"));
  // On Linux each write to this device fails for lack of space.
  EXPECT_FALSE(WriteWav("/dev/full", std::vector<float>(100000, 0.5f), 44100, "k")) << "a full disk is not a written file";
}

TEST(RenderedSounds, TheBankUsesACurrentFileAndSynthesisesAStaleOrMissingOne) {
  const TempDir descriptions, rendered;
  const std::string current = R"({"variants": [2], "notes": [{"length": 0.1}]})";
  std::ofstream(descriptions.path() / "CURRENT.json") << current;
  std::ofstream(descriptions.path() / "EDITED.json") << R"({"notes": [{"length": 0.2}]})";
  // One variant makes a second clip named with #1, and each clip has a file of its own.
  for (const char* name : {"CURRENT", "CURRENT#1"})
    ASSERT_TRUE(WriteWav(rendered.path() / (std::string(name) + ".wav"), std::vector<float>(4410, 0.1f), 44100, SoundKey(current)));
  // A valid file whose key belongs to another text, so only the key can rule it out.
  ASSERT_TRUE(WriteWav(rendered.path() / "EDITED.wav", std::vector<float>(4410), 44100, SoundKey("an older text")));
  Debug::SetEcho(false);
  LogCapture log;
  const SoundBank bank(descriptions.path(), rendered.path());
  Debug::SetEcho(true);
  ASSERT_TRUE(bank.RenderedFile("CURRENT#1"));
  EXPECT_EQ(*bank.RenderedFile("CURRENT"), rendered.path() / "CURRENT.wav");
  EXPECT_TRUE(bank.Find("CURRENT")->data().empty()) << "a rendered clip is loaded by the device";
  EXPECT_FLOAT_EQ(bank.Find("CURRENT")->length(), 0.1f);
  EXPECT_FALSE(bank.RenderedFile("EDITED")) << "a file rendered from another text is stale";
  // The stale file lasts 0.1 s, so 0.2 s proves that the sound came from the edited description.
  EXPECT_FLOAT_EQ(bank.Find("EDITED")->length(), 0.2f);
  EXPECT_FALSE(bank.Find("EDITED")->data().empty());
  EXPECT_EQ(bank.renderedCount(), 2u);
  EXPECT_TRUE(log.Contains("1 sounds missing or out of date", LogLevel::Warning));
}

}  // namespace
