#include "flow/SoundManager.h"

#include "flow/GameManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/SharedRecordList.h"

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
}

void SoundManager::Start() { OnCheckAndPlay_BGM(); }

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
  BALTRIX_FIELD(v, Audio_BGM);
  BALTRIX_FIELD(v, Audio_SFX);
  Engine::SharedRecordList<Engine::AudioClip> clips(SoundResources);
  v.VisitList("SoundResources", clips);
}

void SoundManager::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnCheckAndPlay_BGM", &SoundManager::OnCheckAndPlay_BGM);
  Engine::Method(m, "OnPlaySFX_Sound", static_cast<void (SoundManager::*)(int)>(&SoundManager::OnPlaySFX_Sound));
}

}  // namespace Baltrix
