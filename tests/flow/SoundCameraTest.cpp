// Sounds gated by the sound switch, recorded by the headless audio backend; the camera views.
#include "GameScene.h"

#include "platform/input/InputService.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

#include <set>

namespace Baltrix::testing {
namespace {

using Engine::Vector3;

// Plays sounds and moves the camera through the two managers, then checks the result in the
// backend's record, the audio sources and the camera's transform. The record piles up until
// ClearRecord(), so counts include earlier plays in the same test. Fades, ducking and gold streaks
// advance only with Steps(), at 60 frames to the second, so checks made without a step see the
// state right after the call. The last test projects every arena into windows of several shapes.
TEST_F(GameScene, EffectsAndMusicFollowTheSoundSwitch) {
  Start();
  SoundManager& sound = *SoundManager::Instance();
  sounds().ClearRecord();
  sound.OnPlaySFX_Sound(static_cast<int>(SoundType::BALL_BOUNCE), 0.85f);
  sound.OnPlaySFX_Sound(static_cast<int>(SoundType::BUTTON));
  EXPECT_EQ(sounds().CountPlayed("BALL_BOUNCE", 0.85f), 1);
  EXPECT_EQ(sounds().CountPlayed("BUTTON", 0.5f), 1);

  // The placeholder music is silent and ends at once, so each check follows its call directly.
  sound.OnCheckAndPlay_BGM();
  EXPECT_TRUE(sound.Audio_BGM->isPlaying());
  game().SoundSwitch = false;
  sound.OnPlaySFX_Sound(7, 0.85f);
  sound.OnCheckAndPlay_BGM();
  // The record was not cleared, so the 1 is the bounce played before the switch went off.
  EXPECT_EQ(sounds().CountPlayed("BALL_BOUNCE"), 1) << "nothing plays with sound off";
  // Paused, not stopped: that is what lets the same piece go on when the switch returns.
  EXPECT_TRUE(sound.Audio_BGM->isPaused());

  game().SoundSwitch = true;
  sound.OnCheckAndPlay_BGM();
  EXPECT_TRUE(sound.Audio_BGM->isPlaying()) << "the music goes on";
}

// The two sources take turns: the title's piece starts on the first, the stage's theme fades in on
// the second, and the title's piece later returns on the first. The wanted level is read before
// the fade begins, while the first source still plays alone.
TEST_F(GameScene, MusicCrossfadesBetweenTheTitlesPieceAndTheStagesTheme) {
  Start();
  SoundManager& sound = *SoundManager::Instance();
  Engine::AudioSource& first = *sound.Audio_BGM;
  Engine::AudioSource& second = *sound.Audio_BGM_Crossfade;
  const float level = sound.musicLevel();
  game().OnGameStartSetting();
  const char* themes[] = {"BLUE", "GREEN", "YELLOW", "RED"};
  // THEMA indexes this array, so 0 gives "BGM_BLUE"; a theme past 3 would need a new entry here.
  const std::string theme = std::string("BGM_") + themes[game().CurrentStageData->THEMA];
  ASSERT_TRUE(second.clip);
  EXPECT_EQ(second.clip->name, theme);
  EXPECT_TRUE(first.isPlaying() && second.isPlaying()) << "both pieces sound during the crossfade";
  Steps(30);
  // Half a second in, the fade must be under way but not over. The wide band from 20% to 80%
  // leaves room to tune its length.
  EXPECT_GT(first.volume, 0.2f * level);
  EXPECT_LT(first.volume, 0.8f * level);
  // What one source loses the other gains, so the sum stays at the music level throughout.
  EXPECT_NEAR(first.volume + second.volume, level, 1e-4f);
  Steps(90);
  EXPECT_FALSE(first.isPlaying()) << "the old piece stops once faded out";
  EXPECT_FLOAT_EQ(second.volume, level);

  game().OnGameStartSetting();
  EXPECT_TRUE(second.isPlaying()) << "the same theme again goes on without a fade";
  EXPECT_FALSE(first.isPlaying());

  // Starts a fade back to the title, and no step follows, so the switch goes off while both
  // sources are still in use. The incoming piece is paused to be resumed; the outgoing one must
  // not sound either.
  sound.OnPlayTitleMusic();
  ASSERT_TRUE(first.clip);
  EXPECT_EQ(first.clip->name, "BGM");
  game().SoundSwitch = false;
  sound.OnCheckAndPlay_BGM();
  EXPECT_TRUE(first.isPaused());
  EXPECT_FALSE(second.isPlaying()) << "sound off silences the piece fading out too";
}

TEST_F(GameScene, TheMusicDucksUnderAnExplosionAndComesBack) {
  Start();
  SoundManager& sound = *SoundManager::Instance();
  const float level = sound.musicLevel();
  sound.OnPlaySFX_Sound(SoundType::EXPLOSION);
  Steps(1);
  EXPECT_NEAR(sound.Audio_BGM->volume, level * sound.DuckLevel, 1e-4f);
  // Turns the duck's length into frames and adds two, so that rounding down cannot end the wait
  // too early.
  Steps(static_cast<int>(sound.DuckSeconds * 60) + 2);
  EXPECT_FLOAT_EQ(sound.Audio_BGM->volume, level);
}

TEST_F(GameScene, BouncesVaryInPitchAndGoldInARowRises) {
  Start();
  SoundManager& sound = *SoundManager::Instance();
  sounds().ClearRecord();
  for (int i = 0; i < 6; ++i) sound.OnPlaySFX_Sound(SoundType::BALL_BOUNCE, 0.85f);
  std::set<int> pitches;
  // The set drops repeated variants, so its size is the number of different pitches among the six
  // plays.
  for (const auto& p : sounds().played()) pitches.insert(p.variant);
  EXPECT_GE(pitches.size(), 4u) << "six bounces in a row do not drone on one pitch";
  EXPECT_EQ(sounds().CountPlayed("BALL_BOUNCE", 0.85f), 6) << "still the bounce sound, at its volume";

  sounds().ClearRecord();
  const int steps = sound.GoldRiseSteps;
  // Two more than the number of steps, to reach the top and stay there: with 3 steps the variants
  // run 0, 1, 2, 3, 3.
  for (int i = 0; i < steps + 2; ++i) {
    sound.OnPlaySFX_Sound(SoundType::GET_GOLD);
    // A tenth of a second between coins has to stay shorter than GoldStreakSeconds, or the streak
    // would break here.
    Steps(6);
  }
  Steps(static_cast<int>(sound.GoldStreakSeconds * 60) + 5);
  sound.OnPlaySFX_Sound(SoundType::GET_GOLD);
  std::vector<int> rise;
  for (const auto& p : sounds().played())
    if (p.clip == "GET_GOLD") rise.push_back(p.variant);
  // The steps + 2 coins in a row and the one after the pause.
  ASSERT_EQ(rise.size(), static_cast<std::size_t>(steps + 3));
  for (int i = 0; i < steps + 2; ++i) EXPECT_EQ(rise[static_cast<std::size_t>(i)], std::min(i, steps)) << i;
  EXPECT_EQ(rise.back(), 0) << "a pause ends the streak";
}

TEST_F(GameScene, AnIndexWithoutAClipIsAnErrorNotACrash) {
  Start();
  // One past the last sound, then one below the first. The 18 in the message is SoundTypeCount, so
  // adding a sound type changes the expected text.
  SoundManager::Instance()->OnPlaySFX_Sound(SoundTypeCount, 1.0f);
  SoundManager::Instance()->OnPlaySFX_Sound(-1, 1.0f);
  EXPECT_TRUE(log().Contains("no clip for sound 18", Engine::LogLevel::Error));
  EXPECT_TRUE(log().Contains("no clip for sound -1", Engine::LogLevel::Error));
}

TEST_F(GameScene, CameraViewsAndTheTitleViewParksTheBall) {
  Start();
  CameraManager& cameras = *CameraManager::Instance();
  Engine::Transform& camera = Engine::Camera::main(world())->transform();
  struct View {
    void (CameraManager::*show)();
    Vector3 pos, angle;
  };
  for (const View& v : {View{&CameraManager::OnInGameCameraSetting, cameras.InGame_LocalPos, cameras.InGame_LocalAngle},
                        View{&CameraManager::OnShopCameraSetting, cameras.Shop_LocalPos, cameras.Shop_LocalAngle},
                        View{&CameraManager::OnTitleCameraSetting, cameras.Title_LocalPos, cameras.Title_LocalAngle}}) {
    (cameras.*v.show)();
    EXPECT_EQ(camera.localPosition(), v.pos);
    EXPECT_NEAR(camera.localEulerAngles().x, v.angle.x, 1e-3f);
  }
  // Starting a round shows the ball first; otherwise finding it hidden after the title view would
  // prove nothing.
  game().OnGameStartSetting();
  ASSERT_TRUE(BallShown());
  cameras.OnTitleCameraSetting();
  EXPECT_EQ(ball().transform().position(), Vector3(0, 0, 0));
  EXPECT_FALSE(BallShown());
}

// Every stage's arena, walls included, lies inside the interface's area (what the letterbox leaves
// of the 3D picture) in the in-game view, in windows from very tall to landscape.
TEST_F(GameScene, EveryArenaIsWholeInViewAtAnyWindowShape) {
  Start();
  CameraManager::Instance()->OnInGameCameraSetting();
  const Engine::Camera& camera = *Engine::Camera::main(world());
  const Engine::Canvas* canvas = nullptr;
  // Nested canvases are passed over because the area wanted is that of the root.
  for (const Engine::Canvas* c : world().FindObjectsOfType<Engine::Canvas>())
    if (c->isRootCanvas()) canvas = c;
  ASSERT_TRUE(canvas);
  for (const Engine::Vector2 window : {Engine::Vector2{540, 960}, Engine::Vector2{400, 1200}, Engine::Vector2{1080, 2400},
                                       Engine::Vector2{800, 800}, Engine::Vector2{1920, 1080}}) {
    world().Service<Engine::InputService>().screenSize = window;
    // Read again after each change of screenSize, since the area depends on the window's shape.
    const Engine::Rect area = canvas->screenRect();
    for (const StageData& stage : tables().Maps().StageDeployList) {
      // A wall's cube reaches half a unit past its centre and 1.3 up.
      const Engine::Vector2 lo = stage.MinMapSize_XZ - 0.5f, hi = stage.MaxMapSize_XZ + 0.5f;
      // The map sizes hold z in their y, hence lo.y and hi.y in third place. A stage from -3 to 3
      // is tested from -3.5 to 3.5: all four corners at the wall's top, and the low-z edge at
      // floor height too.
      for (const Vector3 corner : {Vector3{lo.x, 1.3f, lo.y}, Vector3{hi.x, 1.3f, lo.y}, Vector3{lo.x, 1.3f, hi.y},
                                   Vector3{hi.x, 1.3f, hi.y}, Vector3{lo.x, 0, lo.y}, Vector3{hi.x, 0, lo.y}}) {
        const Vector3 at = camera.WorldToScreenPoint(corner, window);
        EXPECT_TRUE(area.Contains({at.x, at.y}))
            << window.x << "x" << window.y << ": corner (" << corner.x << ", " << corner.z << ") at (" << at.x << ", "
            << at.y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace Baltrix::testing
