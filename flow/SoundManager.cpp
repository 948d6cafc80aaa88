/*
 * Keeps the volumes of music and effects, starts or pauses the music and plays effects as
 * one-shots. Awake notes the sources' own volumes; Start loads the player's and multiplies them in
 * through ApplyVolumes, as the two setters do before they save. An effect passes the sound switch
 * and an index check, may set duck_ to lower the music, and gets its pitch from VariantFor. The
 * switch is read at each call, so a flip reaches the music only with the next OnCheckAndPlay_BGM.
 */
#include "flow/SoundManager.h"

#include "flow/GameManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/SharedRecordList.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(SoundManager)

namespace {

bool SoundOn() {
  const GameManager* game = GameManager::Instance();
  return game && game->SoundSwitch;
}

}  // namespace

void SoundManager::Awake() {
  MonoSingleton<SoundManager>::Awake();
  // A music source the scene gives no clip of its own plays the BGM entry of the clip list.
  if (Engine::AudioSource* music = Audio_BGM.get(); music && !music->clip && !SoundResources.empty())
    music->clip = SoundResources[static_cast<int>(SoundType::BGM)];
  // The bases must be taken before ApplyVolumes first writes to the sources; read later, they
  // would already contain the player's factor and it would count twice.
  if (const Engine::AudioSource* music = Audio_BGM.get()) musicBase_ = music->volume;
  if (const Engine::AudioSource* sfx = Audio_SFX.get()) effectsBase_ = sfx->volume;
}

void SoundManager::Start() {
  // A world without a store (a test of the sounds alone) plays at full volume.
  if (Engine::PrefsStore::Current()) {
    MusicVolume = Engine::PlayerPrefs::GetFloat(MusicVolumeKey, 1);
    EffectsVolume = Engine::PlayerPrefs::GetFloat(EffectsVolumeKey, 1);
  }
  // Levels are set before the music starts, so its first moment is not heard at the scene's
  // volume.
  ApplyVolumes();
  OnCheckAndPlay_BGM();
}

namespace {
// NaN is caught first because clamp would pass it through: its comparisons with both bounds are
// false.
float Volume(float v) { return std::isnan(v) ? 1 : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void SoundManager::ApplyVolumes() {
  MusicVolume = Volume(MusicVolume);
  EffectsVolume = Volume(EffectsVolume);
  if (Engine::AudioSource* sfx = Audio_SFX.get()) sfx->volume = effectsBase_ * EffectsVolume;
  ApplyMusicLevels();
}

void SoundManager::SetMusicVolume(float volume) {
  MusicVolume = volume;
  ApplyVolumes();
  // ApplyVolumes has written the clamped value back, so this stores 1 when the caller passed 1.5.
  Engine::PlayerPrefs::SetFloat(MusicVolumeKey, MusicVolume);
  Engine::PlayerPrefs::Save();
}

void SoundManager::SetEffectsVolume(float volume) {
  EffectsVolume = volume;
  ApplyVolumes();
  Engine::PlayerPrefs::SetFloat(EffectsVolumeKey, EffectsVolume);
  Engine::PlayerPrefs::Save();
}

void SoundManager::OnCheckAndPlay_BGM() {
  Engine::AudioSource* music = MusicSource(current_);
  if (!music) return;
  if (SoundOn()) {
    // A piece already playing goes on: a crossfade or a second call must not restart it.
    if (!music->isPlaying()) music->Play();
  } else {
    music->Pause();
    // The outgoing piece of a crossfade is stopped, not paused: only the current source is started
    // again when the sound returns.
    if (Engine::AudioSource* fading = MusicSource(1 - current_)) fading->Stop();
  }
}

void SoundManager::OnPlaySFX_Sound(int index) { OnPlaySFX_Sound(index, DefaultVolume); }

void SoundManager::OnPlaySFX_Sound(int index, float volume) {
  if (!SoundOn()) return;
  if (index < 0 || static_cast<std::size_t>(index) >= SoundResources.size() || !SoundResources[index]) {
    Engine::Debug::LogError("SoundManager: no clip for sound " + std::to_string(index));
    return;
  }
  const auto type = static_cast<SoundType>(index);
  // This restarts the full ducking time rather than adding to it. With the default 0.9 s the music
  // stays at DuckLevel for 0.45 s and climbs back over the other 0.45 s.
  if (type == SoundType::EXPLOSION || type == SoundType::GAME_END) duck_ = DuckSeconds;
  if (Engine::AudioSource* sfx = Audio_SFX.get()) sfx->PlayOneShot(SoundResources[index], volume, VariantFor(type));
}

int SoundManager::VariantFor(SoundType type) {
  if (type == SoundType::BALL_BOUNCE && BounceVariants > 0) {
    // A fixed shuffle, not the game's random numbers: sound must not change how a stage plays.
    static constexpr int order[] = {0, 3, 1, 4, 2, 5, 1, 3, 0, 4, 2, 5};
    int variant = 0;
    // Entries above BounceVariants are skipped. With 3 the pitches run 0, 3, 1, 2, 1, 3, 0, 2 and
    // repeat. The 0 entries make sure the loop ends.
    do variant = order[bounces_++ % std::size(order)];
    while (variant > BounceVariants);
    return variant;
  }
  if (type == SoundType::GET_GOLD && GoldRiseSteps > 0) {
    const double now = Engine::Time::unscaledTime();
    // With GoldRiseSteps 3, pickups half a second apart give steps 0, 1, 2, 3, 3; a gap longer
    // than GoldStreakSeconds starts again at 0. The far negative initial lastGold_ makes the first
    // pickup start at 0 too.
    goldStep_ = now - lastGold_ <= GoldStreakSeconds ? std::min(goldStep_ + 1, GoldRiseSteps) : 0;
    lastGold_ = now;
    return goldStep_;
  }
  return 0;
}

void SoundManager::Fields(Engine::FieldVisitor& v) {
  Engine::Field(v, "Audio_BGM", Audio_BGM);
  Engine::Field(v, "Audio_SFX", Audio_SFX);
  Engine::Field(v, "MusicVolume", MusicVolume);
  Engine::Field(v, "EffectsVolume", EffectsVolume);
  Engine::SharedRecordList<Engine::AudioClip> clips(SoundResources);
  v.VisitList("SoundResources", clips);
  Engine::Field(v, "Audio_BGM_Crossfade", Audio_BGM_Crossfade);
  Engine::SharedRecordList<Engine::AudioClip> themes(ThemeMusic);
  v.VisitList("ThemeMusic", themes);
  Engine::Field(v, "CrossfadeSeconds", CrossfadeSeconds);
  Engine::Field(v, "DuckLevel", DuckLevel);
  Engine::Field(v, "DuckSeconds", DuckSeconds);
  Engine::Field(v, "BounceVariants", BounceVariants);
  Engine::Field(v, "GoldRiseSteps", GoldRiseSteps);
  Engine::Field(v, "GoldStreakSeconds", GoldStreakSeconds);
}

void SoundManager::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnCheckAndPlay_BGM", &SoundManager::OnCheckAndPlay_BGM);
  Engine::Method(m, "OnPlayTitleMusic", &SoundManager::OnPlayTitleMusic);
  Engine::Method(m, "SetMusicVolume", &SoundManager::SetMusicVolume);
  Engine::Method(m, "SetEffectsVolume", &SoundManager::SetEffectsVolume);
  // The cast picks the overload that takes only an index, since the name alone is ambiguous.
  Engine::Method(m, "OnPlaySFX_Sound", static_cast<void (SoundManager::*)(int)>(&SoundManager::OnPlaySFX_Sound));
}

}  // namespace Baltrix
