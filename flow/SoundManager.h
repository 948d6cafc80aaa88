#pragma once
// The music and the sound effects, both gated by GameManager::SoundSwitch. SoundResources holds
// one clip per SoundType value, at that position; effects play as overlapping one-shots on
// Audio_SFX. The start step applies the sound switch to the music; a music source without a clip
// of its own takes the BGM entry.
// Music follows the screen: the title and the shop play the BGM entry, a stage its theme's piece
// of ThemeMusic; a change crossfades over CrossfadeSeconds of real time through the second music
// source, and the music ducks under explosions and a stage clear. Bounces pick one of
// BounceVariants pitches in turn so a rally does not drone; gold picked up within GoldStreakSeconds
// of the last one rises a step, up to GoldRiseSteps.
#include "foundation/singleton/MonoSingleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Baltrix {

enum class SoundType : std::int32_t {
  BGM = 0,
  BUTTON = 1,
  GAME_START = 2,
  GAME_END = 3,
  GAME_FAIL = 4,
  SHIELD_ON = 5,
  SHIELD_OFF = 6,
  BALL_BOUNCE = 7,
  BALL_PAUSE = 8,
  BALL_SPEED = 9,
  BREAK_WALL = 10,
  DEAD_WALL = 11,
  TURRET_FIRE = 12,
  EXPLOSION = 13,
  GOLD_EXPLOSION = 14,
  GET_GOLD = 15,
  POSITIVE = 16,
  NEGATIVE = 17,
};
BALTRIX_ENUM(SoundType, {0, "BGM"}, {1, "BUTTON"}, {2, "GAME_START"}, {3, "GAME_END"}, {4, "GAME_FAIL"},
             {5, "SHIELD_ON"}, {6, "SHIELD_OFF"}, {7, "BALL_BOUNCE"}, {8, "BALL_PAUSE"}, {9, "BALL_SPEED"},
             {10, "BREAK_WALL"}, {11, "DEAD_WALL"}, {12, "TURRET_FIRE"}, {13, "EXPLOSION"},
             {14, "GOLD_EXPLOSION"}, {15, "GET_GOLD"}, {16, "POSITIVE"}, {17, "NEGATIVE"})

inline constexpr int SoundTypeCount = 18;

class SoundManager : public MonoSingleton<SoundManager> {
  BALTRIX_COMPONENT_NS(Baltrix, SoundManager)

 public:
  static constexpr float DefaultVolume = 0.5f;

  Engine::Ref<Engine::AudioSource> Audio_BGM;
  Engine::Ref<Engine::AudioSource> Audio_SFX;
  std::vector<std::shared_ptr<Engine::AudioClip>> SoundResources;
  Engine::Ref<Engine::AudioSource> Audio_BGM_Crossfade;
  std::vector<std::shared_ptr<Engine::AudioClip>> ThemeMusic;  // by ThemaColor
  float CrossfadeSeconds = 1.5f;
  float DuckLevel = 0.4f;     // of the music's volume, under a big event
  float DuckSeconds = 0.9f;   // until the music is back at full volume
  int BounceVariants = 0;     // renderings of BALL_BOUNCE at other pitches
  int GoldRiseSteps = 0;      // renderings of GET_GOLD, each a step higher
  float GoldStreakSeconds = 1.2f;
  // The player's volumes (0..1) of the music and of the effects, kept in the preference store
  // beside the profile and applied at once on top of the sources' own volumes. The sound switch
  // and the master mute still silence everything.
  float MusicVolume = 1;
  float EffectsVolume = 1;
  static constexpr const char* MusicVolumeKey = "MusicVolume";
  static constexpr const char* EffectsVolumeKey = "EffectsVolume";
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);

  // Plays the music when the sound switch is on, pauses it otherwise.
  void OnCheckAndPlay_BGM();
  // Effect `index` once, at `volume` (0..1), when the sound switch is on. An index without a
  // clip is logged as an error and plays nothing.
  void OnPlaySFX_Sound(int index);
  void OnPlaySFX_Sound(int index, float volume);
  void OnPlaySFX_Sound(SoundType type, float volume = DefaultVolume) {
    OnPlaySFX_Sound(static_cast<int>(type), volume);
  }

  // The calm piece of the title and the shop.
  void OnPlayTitleMusic();
  // The piece of a stage's theme (a ThemaColor value).
  void OnPlayStageMusic(std::int32_t thema);
  // The music's level that fades and ducks work under: the source's volume times the player's.
  float musicLevel() const { return musicBase_ * MusicVolume; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  Engine::AudioSource* MusicSource(int which) const;
  void CrossfadeTo(const std::shared_ptr<Engine::AudioClip>& piece);
  void ApplyMusicLevels();
  // The rendering a one-shot of that sound plays: a pitch variant for bounces and gold.
  int VariantFor(SoundType type);
  void ApplyVolumes();

  float musicBase_ = 1;  // the music source's own volume in the scene
  float effectsBase_ = 1;
  int current_ = 0;    // 0: Audio_BGM carries the music, 1: Audio_BGM_Crossfade
  float fade_ = 1;     // 0..1 into the crossfade
  float duck_ = 0;     // seconds of ducking left
  int bounces_ = 0;
  int goldStep_ = 0;
  double lastGold_ = -1e9;
};

}  // namespace Baltrix
