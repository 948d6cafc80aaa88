/*
 * Mixes sounds by hand, one buffer at a time, so every output sample can be checked without an
 * audio device. Play takes a free channel, Mix advances the channels that are not paused, and a
 * channel is free again once its sound ends or is halted.
 */
#include "platform/audio/sdl/ChannelMixer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

std::shared_ptr<const Samples> Sound(Samples s) { return std::make_shared<const Samples>(std::move(s)); }

Samples MixOf(ChannelMixer& mixer, std::size_t count) {
  // Filled with 99 so that a sample Mix leaves unwritten shows up, silence included.
  Samples out(count, 99);
  mixer.Mix(out.data(), count);
  return out;
}

TEST(ChannelMixer, SumsChannelsAtTheirVolumesAndClips) {
  ChannelMixer mixer(4);
  const int a = mixer.Play(Sound({1000, 2000, 30000}), false);
  const int b = mixer.Play(Sound({1000, -4000, 30000}), false);
  mixer.SetVolume(b, 0.5f);
  // 1000 + 500, 2000 - 2000, then 30000 + 15000, which is held at the 16-bit limit.
  EXPECT_EQ(MixOf(mixer, 4), (Samples{1500, 0, 32767, 0})) << "summed, halved, clipped, then silence";
  EXPECT_FALSE(mixer.Playing(a)) << "a one-shot frees its channel at its end";
  EXPECT_FALSE(mixer.Playing(b));
}

TEST(ChannelMixer, LoopsPausesAndHalts) {
  ChannelMixer mixer(1);
  const int loop = mixer.Play(Sound({1, 2, 3}), true);
  EXPECT_EQ(MixOf(mixer, 5), (Samples{1, 2, 3, 1, 2}));
  mixer.Pause(loop);
  EXPECT_EQ(MixOf(mixer, 2), (Samples{0, 0}));
  EXPECT_TRUE(mixer.Playing(loop)) << "a paused channel stays taken";
  EXPECT_EQ(mixer.Play(Sound({7}), false), -1) << "every channel busy";
  mixer.Resume(loop);
  EXPECT_EQ(MixOf(mixer, 2), (Samples{3, 1})) << "resumes where it paused";
  const auto held = mixer.Halt(loop);
  EXPECT_EQ(held->size(), 3u);
  EXPECT_FALSE(mixer.Playing(loop));
  EXPECT_EQ(MixOf(mixer, 1), (Samples{0}));
}

TEST(ChannelMixer, AFinishedSoundIsLetGoOfOnlyByTheGamesThread) {
  ChannelMixer mixer(2);
  const auto sound = Sound({5});
  mixer.Play(sound, false);
  MixOf(mixer, 2);
  // One reference is the test's and one the mixer's; asking Holds afterwards drops the finished
  // sound.
  EXPECT_EQ(sound.use_count(), 2) << "the audio thread frees nothing";
  EXPECT_FALSE(mixer.Holds(sound.get()));
  EXPECT_EQ(sound.use_count(), 1);
}

}  // namespace
