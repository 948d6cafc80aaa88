/*
 * Runs the SDL backend on SDL's dummy driver and follows voices by the ids that Play returns.
 * Voices share a fixed number of mixer channels, so an id can outlive its hold on a channel, and
 * later calls with it must not touch the channel's new sound. Playback runs in real time, so the
 * tones last a second or more and are still sounding when they are checked.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/audio/synth/Synth.h"
#include "platform/core/Log.h"
#include "platform/scene/AssetsDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Engine;

namespace {

// The dummy driver mixes in real time without a sound card, as CI machines have none.
class DummyDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the backend is made, because SDL reads the variable when it opens its audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend = std::make_unique<SdlAudioBackend>(SoundBank{});
  }
  std::unique_ptr<SdlAudioBackend> backend;
};

// The clip carries its own samples, so it plays although the fixture's bank is empty.
AudioClip Tone(const char* name, float seconds) {
  SoundDescription d;
  d.length = seconds;
  Note note;
  note.length = seconds;
  d.notes.push_back(note);
  AudioClip clip;
  clip.name = name;
  clip.SetData(Synthesize(d), 1, SynthFrequency);
  return clip;
}

TEST_F(DummyDevice, OneShotsOverlapAndStopOneByOne) {
  EXPECT_EQ(backend->driver(), "dummy");
  const AudioClip clip = Tone("tone", 2);
  const VoiceId a = backend->Play(clip, {.volume = 0.85f, .oneShot = true});
  const VoiceId b = backend->Play(clip, {.volume = 0.5f, .oneShot = true});
  EXPECT_NE(a, b);
  EXPECT_TRUE(backend->IsPlaying(a));
  EXPECT_TRUE(backend->IsPlaying(b));
  backend->Stop(a);
  EXPECT_FALSE(backend->IsPlaying(a));
  EXPECT_TRUE(backend->IsPlaying(b));
  backend->Stop(a);  // harmless twice
  // A gain of zero only silences the voices; they keep running.
  backend->SetMasterGain(0);
  backend->SetVolume(b, 1);
  EXPECT_TRUE(backend->IsPlaying(b));
}

TEST_F(DummyDevice, PausedMusicResumes) {
  const AudioClip music = Tone("music", 1);
  const VoiceId v = backend->Play(music, {.loop = true});
  backend->Pause(v);
  EXPECT_TRUE(backend->IsPlaying(v)) << "a paused voice keeps its channel";
  backend->Resume(v);
  EXPECT_TRUE(backend->IsPlaying(v));
}

TEST_F(DummyDevice, AClipWithoutSoundPlaysSilentWithAWarningOnce) {
  Debug::SetEcho(false);
  LogCapture log;
  AudioClip nothing;
  nothing.name = "NOT_IN_THE_BANK";
  const VoiceId a = backend->Play(nothing, {});
  const VoiceId b = backend->Play(nothing, {});
  Debug::SetEcho(true);
  // Even a silent play gets an id of its own, so callers can stop it like any other.
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  EXPECT_FALSE(backend->IsPlaying(a));
  backend->Stop(a);
  // Two plays of the same name, but a single line in the log.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(DummyDevice, AVoiceWhoseChannelWasTakenIsLeftAlone) {
  const AudioClip clip = Tone("tone", 2);
  std::vector<VoiceId> voices;
  // More one-shots than channels: the extra ones are dropped, the playing ones go on.
  for (int i = 0; i < SdlAudioBackend::Channels + 4; ++i) voices.push_back(backend->Play(clip, {.oneShot = true}));
  EXPECT_TRUE(backend->IsPlaying(voices.front()));
  EXPECT_FALSE(backend->IsPlaying(voices.back()));
  // With all channels taken, this frees the one that the next play gets, so the old id and the new
  // one have shared a channel.
  backend->Stop(voices.front());
  const VoiceId next = backend->Play(clip, {});
  EXPECT_TRUE(backend->IsPlaying(next));
  backend->Stop(voices.front());  // the old voice's stop must not cut the new one on its channel
  EXPECT_TRUE(backend->IsPlaying(next));
}

}  // namespace

TEST(SdlAudioBackendBank, AClipKnownByNameLastsAsLongAsItsSynthesisedSound) {
  // This test has no fixture, so it chooses the driver itself.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SoundBank bank(FindAssetsDir() / "audio");
  const std::shared_ptr<const AudioClip> button = bank.Find("BUTTON");
  ASSERT_TRUE(button);
  // Kept before the bank is moved into the backend.
  const float synthesised = button->length();
  SdlAudioBackend backend(std::move(bank));
  AudioClip named;
  named.name = "BUTTON";
  EXPECT_GT(synthesised, 0);
  // The clip has a name but no samples, so its length has to come from the bank.
  EXPECT_EQ(backend.LengthOf(named), synthesised);
  named.name = "NO_SUCH_SOUND";
  EXPECT_EQ(backend.LengthOf(named), 0);
  // Shares its name with a bank sound but lasts 2 s, so a lookup by name alone would give the
  // wrong length.
  const AudioClip own = Tone("BUTTON", 2);
  EXPECT_EQ(backend.LengthOf(own), own.length()) << "a clip with its own sound keeps its length";
}
