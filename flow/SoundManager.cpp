#include "flow/SoundManager.h"

#include "flow/GameManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/SharedRecordList.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsStore.h"

#include <algorithm>
#include <cmath>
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
  if (const Engine::AudioSource* music = Audio_BGM.get()) musicBase_ = music->volume;
  if (const Engine::AudioSource* sfx = Audio_SFX.get()) effectsBase_ = sfx->volume;
}

void SoundManager::Start() {
  // A world without a store (a test of the sounds alone) plays at full volume.
  if (Engine::PrefsStore::Current()) {
    MusicVolume = Engine::PlayerPrefs::GetFloat(MusicVolumeKey, 1);
    EffectsVolume = Engine::PlayerPrefs::GetFloat(EffectsVolumeKey, 1);
  }
  ApplyVolumes();
  OnCheckAndPlay_BGM();
}

namespace {
float Volume(float v) { return std::isnan(v) ? 1 : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void SoundManager::ApplyVolumes() {
  MusicVolume = Volume(MusicVolume);
  EffectsVolume = Volume(EffectsVolume);
  if (Engine::AudioSource* music = Audio_BGM.get()) music->volume = musicBase_ * MusicVolume;
  if (Engine::AudioSource* sfx = Audio_SFX.get()) sfx->volume = effectsBase_ * EffectsVolume;
}

void SoundManager::SetMusicVolume(float volume) {
  MusicVolume = volume;
  ApplyVolumes();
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
  Engine::AudioSource* music = Audio_BGM.get();
  if (!music) return;
  if (SoundOn())
    music->Play();
  else
    music->Pause();
}

void SoundManager::OnPlaySFX_Sound(int index) { OnPlaySFX_Sound(index, DefaultVolume); }

void SoundManager::OnPlaySFX_Sound(int index, float volume) {
  if (!SoundOn()) return;
  if (index < 0 || static_cast<std::size_t>(index) >= SoundResources.size() || !SoundResources[index]) {
    Engine::Debug::LogError("SoundManager: no clip for sound " + std::to_string(index));
    return;
  }
  if (Engine::AudioSource* sfx = Audio_SFX.get()) sfx->PlayOneShot(SoundResources[index], volume);
}

void SoundManager::Fields(Engine::FieldVisitor& v) {
  Engine::Field(v, "Audio_BGM", Audio_BGM);
  Engine::Field(v, "Audio_SFX", Audio_SFX);
  Engine::Field(v, "MusicVolume", MusicVolume);
  Engine::Field(v, "EffectsVolume", EffectsVolume);
  Engine::SharedRecordList<Engine::AudioClip> clips(SoundResources);
  v.VisitList("SoundResources", clips);
}

void SoundManager::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnCheckAndPlay_BGM", &SoundManager::OnCheckAndPlay_BGM);
  Engine::Method(m, "SetMusicVolume", &SoundManager::SetMusicVolume);
  Engine::Method(m, "SetEffectsVolume", &SoundManager::SetEffectsVolume);
  Engine::Method(m, "OnPlaySFX_Sound", static_cast<void (SoundManager::*)(int)>(&SoundManager::OnPlaySFX_Sound));
}

}  // namespace Baltrix
