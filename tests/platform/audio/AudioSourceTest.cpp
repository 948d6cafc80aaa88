/*
 * Plays sounds through AudioSource components and checks what the headless backend recorded.
 * Stepping the world is what moves playback on, so pauses, loops and ends fall on known frames
 * without a sound card. Sources start voices through the world's AudioService, which also holds
 * the master volume and mute and can change its backend while sounds play.
 */
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/RecentRecord.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace Engine;

namespace {

// A power of two, so sums of frames are exact in binary and times can be compared with ==.
constexpr float kFrame = 1.0f / 32.0f;

class AudioWorld : public ::testing::Test {
 protected:
  AudioWorld() { Debug::SetEcho(false); }
  void Run(float seconds) {
    // Rounds to whole frames: 0.25 s is 8 steps.
    for (long n = std::lround(seconds / kFrame); n > 0; --n) world.Step(kFrame);
  }
  // Looked up on each call, so after SetBackend it gives the new backend and not the one replaced.
  HeadlessAudioBackend& record() { return *world.Service<AudioService>().headless(); }
  AudioSource& Source(const char* name) { return world.CreateGameObject(name).AddComponent<AudioSource>(); }
  // Clips of whole frames at 32 Hz, so lengths are exact.
  static std::shared_ptr<AudioClip> Clip(const char* name, int frames) {
    return std::make_shared<AudioClip>(name, frames, 1, 32);
  }

  World world;
  std::shared_ptr<AudioClip> bounce = Clip("BALL_BOUNCE", 8);  // 0.25 s
  std::shared_ptr<AudioClip> music = Clip("BGM", 64);          // 2 s
};

}  // namespace

TEST_F(AudioWorld, EveryPlayIsRecordedWithItsVolume) {
  AudioSource& sfx = Source("Audio_SFX");
  sfx.PlayOneShot(bounce, 0.85f);
  Run(0.5f);
  sfx.PlayOneShot(bounce, 0.85f);
  sfx.PlayOneShot(bounce);
  sfx.volume = 0.5f;
  sfx.PlayOneShot(bounce, 0.2f);

  // The source's own volume is still 1 for the first three plays, so the recorded volume is the
  // scale alone.
  EXPECT_EQ(record().CountPlayed("BALL_BOUNCE", 0.85f), 2);
  EXPECT_EQ(record().CountPlayed("BALL_BOUNCE", 1.0f), 1);
  EXPECT_EQ(record().CountPlayed("BALL_BOUNCE", 0.1f), 1) << "the source's volume times the scale";
  ASSERT_EQ(record().played().size(), 4u);
  const PlayedSound& second = record().played()[1];
  EXPECT_TRUE(second.oneShot);
  EXPECT_EQ(second.time, 0.5);
  EXPECT_FALSE(sfx.isPlaying()) << "one-shots are not the source's clip";
}

// A headless run records its sounds for hours: the record keeps the latest plays, and a take
// hands over those since the last one with the count of the ones let go.
TEST_F(AudioWorld, TheRecordKeepsTheLatestPlaysAndATakeEmptiesIt) {
  AudioSource& sfx = Source("Audio_SFX");
  sfx.PlayOneShot(bounce);
  HeadlessAudioBackend::Taken taken = record().TakePlayed();
  EXPECT_EQ(taken.played.size(), 1u);
  EXPECT_EQ(taken.dropped, 0u);
  EXPECT_TRUE(record().played().empty());
  const std::size_t plays = 10 * kRecentRecordLimit;
  // Only the last play has volume 0.5, so it can be told apart once older ones have been dropped.
  for (std::size_t i = 0; i < plays; ++i) sfx.PlayOneShot(bounce, i == plays - 1 ? 0.5f : 1.0f);
  // The record may grow past the limit between trims but must stay under twice the limit.
  EXPECT_LT(record().played().size(), 2 * kRecentRecordLimit);
  taken = record().TakePlayed();
  EXPECT_GE(taken.played.size(), kRecentRecordLimit);
  // Each play is either handed over or counted as dropped, so none disappears unnoticed.
  EXPECT_EQ(taken.played.size() + taken.dropped, plays);
  EXPECT_EQ(taken.played.back().volume, 0.5f) << "the latest play is kept";
  EXPECT_EQ(record().TakePlayed().played.size(), 0u);
}

TEST_F(AudioWorld, MusicPausesResumesLoopsAndRunsOnRealTime) {
  AudioSource& bgm = Source("Audio_BGM");
  bgm.clip = music;
  bgm.loop = true;
  world.time.timeScale = 0;  // a paused game still has its music
  bgm.Play();
  Run(0.5f);
  EXPECT_EQ(bgm.time(), 0.5f);
  // The first voice started in a fresh world has id 1; the resume below must keep that voice.
  const VoiceId voice = 1;

  bgm.Pause();
  Run(1);
  EXPECT_TRUE(bgm.isPaused());
  EXPECT_EQ(record().state(voice), VoiceState::Paused);
  // No new play is recorded for a resume, so the count stays at 1.
  bgm.Play();  // goes on from the pause
  EXPECT_TRUE(bgm.isPlaying());
  EXPECT_EQ(record().state(voice), VoiceState::Playing);
  EXPECT_EQ(record().CountPlayed("BGM"), 1);
  Run(2);
  // The paused second does not count: 0.5 s plus 2 s is 2.5 s, and one loop of 2 s leaves 0.5 s.
  EXPECT_EQ(bgm.time(), 0.5f) << "looped once around";

  bgm.loop = false;
  // From 0.5 s this reaches exactly 2 s, the end of the clip, where a voice that no longer loops
  // must stop.
  Run(1.5f);
  EXPECT_FALSE(bgm.isPlaying());
  EXPECT_EQ(record().state(voice), VoiceState::Stopped);

  bgm.Play();
  Run(0.25f);
  bgm.Play();  // while playing: from the start
  EXPECT_EQ(bgm.time(), 0);
  // The first start, the start after the end and the restart make three. The restart also has to
  // end the voice it replaces, or the list below would hold the music twice.
  EXPECT_EQ(record().CountPlayed("BGM"), 3);
  EXPECT_EQ(record().Playing(), (std::vector<std::string>{"BGM"}));
}

TEST_F(AudioWorld, OneShotsEndOnTheirOwnAndWithStopOrDeactivation) {
  AudioSource& sfx = Source("Audio_SFX");
  sfx.PlayOneShot(bounce);
  sfx.PlayOneShot(music);
  EXPECT_EQ(record().Playing().size(), 2u);
  // Twice the length of the bounce but a quarter of the music's, so just one of the two has ended.
  Run(0.5f);
  EXPECT_EQ(record().Playing(), (std::vector<std::string>{"BGM"})) << "the short one is over";
  sfx.Stop();
  EXPECT_TRUE(record().Playing().empty());

  sfx.PlayOneShot(music);
  sfx.gameObject().SetActive(false);
  EXPECT_TRUE(record().Playing().empty());
}

TEST_F(AudioWorld, NothingPlaysFromADisabledSourceOrWithoutAClip) {
  LogCapture log;
  AudioSource& sfx = Source("Audio_SFX");
  sfx.Play();
  sfx.PlayOneShot(nullptr);
  sfx.SetEnabled(false);
  sfx.PlayOneShot(bounce);
  // An ignored call must leave no entry, since a recorded play would count as a sound that was
  // heard.
  EXPECT_TRUE(record().played().empty());
  EXPECT_TRUE(log.Contains("Play ignored, there is no clip", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("PlayOneShot ignored, the source is disabled", LogLevel::Warning));
}

TEST_F(AudioWorld, MasterChannelMutesAndScalesEverything) {
  AudioService& audio = world.Service<AudioService>();
  int changes = 0;
  audio.onMasterChanged = [&] { ++changes; };
  audio.SetMasterMuted(true);
  audio.SetMasterMuted(true);
  // Setting the same state again must not call onMasterChanged.
  EXPECT_EQ(record().masterGain(), 0);
  audio.SetMasterVolume(0.5f);
  EXPECT_EQ(record().masterGain(), 0) << "still muted";
  audio.SetMasterMuted(false);
  EXPECT_EQ(record().masterGain(), 0.5f);
  audio.SetMasterVolume(std::numeric_limits<float>::quiet_NaN());
  audio.SetMasterVolume(7);
  EXPECT_EQ(audio.masterVolume(), 1);
  // Muting, the volume of 0.5 set while muted, and unmuting make three; the NaN and the 7 together
  // add only one more.
  EXPECT_EQ(changes, 4);

  audio.SetBackend(std::make_unique<HeadlessAudioBackend>());
  EXPECT_EQ(record().masterGain(), 1) << "a new backend gets the master gain";
}

TEST_F(AudioWorld, MusicGoesOnOnABackendAttachedLater) {
  AudioSource& music = Source("Music");
  music.clip = Clip("bgm", 0);  // named only: its sound is the card's
  music.loop = true;
  AudioSource& effects = Source("Effects");
  effects.clip = Clip("jingle", 64);
  music.Play();
  effects.Play();
  effects.PlayOneShot(Clip("click", 4));
  // The click of 0.125 s is over by now, but the jingle of 2 s is not, so the jingle is left
  // behind because it does not loop and not because it ended.
  Run(0.25f);
  world.Service<AudioService>().SetBackend(std::make_unique<HeadlessAudioBackend>());
  EXPECT_EQ(record().Playing(), std::vector<std::string>{"bgm"}) << "only the looping music carries over";
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FALSE(effects.isPlaying());
}

TEST(AudioClip, RejectsImpossibleClips) {
  EXPECT_THROW(AudioClip("a", -1), std::invalid_argument);
  EXPECT_THROW(AudioClip("a", 10, 0), std::invalid_argument);
  AudioClip stereo("s", 0);
  // Three values cannot be split evenly between two channels.
  EXPECT_THROW(stereo.SetData({0.1f, 0.2f, 0.3f}, 2, 44100), std::invalid_argument);
  // Four values are two frames of stereo, which last one second at 2 Hz.
  stereo.SetData({0.1f, 0.2f, 0.3f, 0.4f}, 2, 2);
  EXPECT_EQ(stereo.samples(), 2);
  EXPECT_EQ(stereo.length(), 1);
}
