// Sounds gated by the sound switch, recorded by the headless audio backend; the camera views.
#include "GameScene.h"

#include "platform/render/Camera.h"

namespace Baltrix::testing {
namespace {

using Engine::Vector3;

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
  EXPECT_EQ(sounds().CountPlayed("BALL_BOUNCE"), 1) << "nothing plays with sound off";
  EXPECT_TRUE(sound.Audio_BGM->isPaused());

  game().SoundSwitch = true;
  sound.OnCheckAndPlay_BGM();
  EXPECT_TRUE(sound.Audio_BGM->isPlaying()) << "the music goes on";
}

TEST_F(GameScene, AnIndexWithoutAClipIsAnErrorNotACrash) {
  Start();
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
  game().OnGameStartSetting();
  ASSERT_TRUE(BallShown());
  cameras.OnTitleCameraSetting();
  EXPECT_EQ(ball().transform().position(), Vector3(0, 0, 0));
  EXPECT_FALSE(BallShown());
}

}  // namespace
}  // namespace Baltrix::testing
