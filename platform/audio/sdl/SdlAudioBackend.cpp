#include "platform/audio/sdl/SdlAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/SoundDescription.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {
bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Every sound of the game is mono: a mono device keeps each loaded clip at half the memory.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}
}  // namespace

SdlAudioBackend::SdlAudioBackend(SoundBank bank) : bank_(std::move(bank)) {
  if (!OpenDevice()) {
    const std::string reason = SDL_GetError();
    // No sound card (a server, a container): play on the dummy driver, silent but the same.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!OpenDevice()) throw AudioDeviceError("cannot open any audio device: " + reason + "; " + SDL_GetError());
    Debug::Log("no sound device (" + reason + "): playing silent");
  }
  Mix_AllocateChannels(Channels);
  channelOwner_.assign(Channels, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioBackend::driver() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip, int variant) {
  // A variant the bank does not have plays the clip itself.
  std::string name = clip.name;
  if (variant > 0 && clip.data().empty() && bank_.Find(VariantName(clip.name, static_cast<std::size_t>(variant))))
    name = VariantName(clip.name, static_cast<std::size_t>(variant));
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  const AudioClip* source = &clip;
  std::shared_ptr<const AudioClip> fromBank;
  if (clip.data().empty()) {
    fromBank = bank_.Find(name);
    source = fromBank.get();
  }
  Mix_Chunk* chunk = nullptr;
  if (const std::filesystem::path* file = bank_.RenderedFile(name)) {
    chunk = Mix_LoadWAV(file->c_str());
    if (!chunk) Debug::LogWarning("cannot load " + file->string() + ": " + Mix_GetError());
  } else if (source && !source->data().empty()) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(source->channels()), source->frequency(), format,
                          static_cast<Uint8>(channels), frequency) >= 0) {
      const auto bytes = source->data().size() * sizeof(float);
      cvt.len = static_cast<int>(bytes);
      auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1))));
      std::memcpy(buffer, source->data().data(), bytes);
      cvt.buf = buffer;
      if (buffer && SDL_ConvertAudio(&cvt) == 0) chunk = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(cvt.len_cvt));
      // The chunk keeps the buffer; Mix_FreeChunk does not free quick-loaded memory.
      if (chunk) chunk->allocated = 1;
      else SDL_free(buffer);
    }
  }
  if (!chunk) Debug::LogWarning("no sound for clip \"" + name + "\": it plays silent");
  chunks_[name] = chunk;
  return chunk;
}

float SdlAudioBackend::LengthOf(const AudioClip& clip) const {
  if (!clip.data().empty()) return clip.length();
  const std::shared_ptr<const AudioClip> synthesised = bank_.Find(clip.name);
  return synthesised ? synthesised->length() : clip.length();
}

VoiceId SdlAudioBackend::Play(const AudioClip& clip, const PlayRequest& request) {
  const VoiceId id = next_++;
  Mix_Chunk* chunk = ChunkFor(clip, request.variant);
  if (!chunk) return id;
  const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
  // Every channel busy: this one-shot is dropped, as a mixer with a voice limit does.
  if (channel < 0 || channel >= Channels) return id;
  channelOwner_[static_cast<std::size_t>(channel)] = id;
  voices_[id] = {channel, request.volume};
  ApplyVolume(channel, request.volume);
  std::erase_if(voices_, [&](const auto& v) { return channelOwner_[static_cast<std::size_t>(v.second.channel)] != v.first; });
  return id;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
  const auto it = voices_.find(voice);
  if (it == voices_.end() || channelOwner_[static_cast<std::size_t>(it->second.channel)] != voice) return -1;
  return it->second.channel;
}

void SdlAudioBackend::ApplyVolume(int channel, float volume) const {
  Mix_Volume(channel, static_cast<int>(std::clamp(volume * masterGain_, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void SdlAudioBackend::Pause(VoiceId voice) {
  if (const int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
}

void SdlAudioBackend::Resume(VoiceId voice) {
  if (const int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
}

void SdlAudioBackend::Stop(VoiceId voice) {
  if (const int c = ChannelOf(voice); c >= 0) {
    Mix_Chunk* chunk = Mix_GetChunk(c);
    Mix_HaltChannel(c);
    channelOwner_[static_cast<std::size_t>(c)] = 0;
    voices_.erase(voice);
    ReleaseIfLong(chunk);
  }
}

void SdlAudioBackend::ReleaseIfLong(Mix_Chunk* chunk) {
  // A piece of music holds megabytes: only the one playing stays loaded.
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels)) return;
  const Uint32 frameBytes = static_cast<Uint32>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
  if (chunk->alen < static_cast<Uint32>(frequency) * frameBytes * LongClipSeconds) return;
  for (int c = 0; c < Channels; ++c)
    if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return;
  for (auto it = chunks_.begin(); it != chunks_.end(); ++it)
    if (it->second == chunk) {
      chunks_.erase(it);
      Mix_FreeChunk(chunk);
      return;
    }
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (const int c = ChannelOf(voice); c >= 0) {
    voices_[voice].volume = volume;
    ApplyVolume(c, volume);
  }
}

void SdlAudioBackend::SetMasterGain(float gain) {
  masterGain_ = gain;
  for (const auto& [id, v] : voices_)
    if (ChannelOf(id) >= 0) ApplyVolume(v.channel, v.volume);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
  const int c = ChannelOf(voice);
  return c >= 0 && Mix_Playing(c) != 0;
}

}  // namespace Engine
