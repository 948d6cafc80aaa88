/*
 * Turns play requests into channels of the mixer, which SDL's audio callback drains. A clip is
 * resolved to samples in the device's format, cached by name, and started on a free channel; the
 * voice id handed back is then the caller's handle. Two tables tie them together: voices_ maps an
 * id to its channel, and channelOwner_ maps a channel to the id that holds it now. A voice counts
 * only while both agree, so a late call for a voice whose channel was reused does nothing.
 */
#include "platform/audio/sdl/SdlAudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/SoundDescription.h"
#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

// Every sound of the game is mono: a mono device keeps each loaded clip at half the memory.
constexpr int kFrequency = 44100;
constexpr int kChannels = 1;

// SDL counts bytes and the mixer counts samples: 2048 bytes are 1024 samples.
void MixInto(void* mixer, Uint8* stream, int bytes) {
  static_cast<ChannelMixer*>(mixer)->Mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

// The device keeps a pointer to the mixer for its callback, so the mixer must stay in place until
// the device is closed. The result is 0 on failure.
SDL_AudioDeviceID OpenDevice(ChannelMixer& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want{};
  want.freq = kFrequency;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = 1024;
  want.callback = MixInto;
  want.userdata = &mixer;
  // No changes allowed: SDL converts to what the card takes, the mix stays in this format.
  SDL_AudioSpec have{};
  if (const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0)) return device;
  // Undoing the initialisation lets a second attempt start the subsystem again with another
  // driver.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return 0;
}

// A clip's samples in the device's format, or nothing.
std::shared_ptr<const Samples> Convert(const void* data, std::size_t bytes, std::uint16_t format, int channels, int frequency) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), frequency, AUDIO_S16SYS, static_cast<Uint8>(kChannels),
                        kFrequency) < 0)
    return nullptr;
  // SDL converts in place, so the buffer must hold the largest intermediate size, which is the
  // input times len_mult.
  std::vector<Uint8> buffer(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(buffer.data(), data, bytes);
  cvt.len = static_cast<int>(bytes);
  cvt.buf = buffer.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  // One second of mono float at 44100 Hz goes in as 176400 bytes and comes out as 88200, which
  // makes 44100 samples.
  const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
  auto samples = std::make_shared<Samples>(converted / sizeof(std::int16_t));
  std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(std::int16_t));
  return samples;
}

}  // namespace

SdlAudioBackend::SdlAudioBackend(SoundBank bank) : bank_(std::move(bank)) {
  device_ = OpenDevice(mixer_);
  if (!device_) {
    // The message is copied now because the second attempt can overwrite SDL's error text.
    const std::string reason = SDL_GetError();
    // No sound card (a server, a container): play on the dummy driver, silent but the same.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    device_ = OpenDevice(mixer_);
    if (!device_) throw AudioDeviceError("cannot open any audio device: " + reason + "; " + SDL_GetError());
    Debug::Log("no sound device (" + reason + "): playing silent");
  }
  // Voice ids start at 1, so an owner of 0 marks a channel without a voice.
  channelOwner_.assign(Channels, 0);
  // SDL opens a device paused; the callback starts running from here, once the tables are ready.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  // Closing comes first because it ends the callback, which uses mixer_ until then; the members
  // are destroyed only after this body.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioBackend::driver() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

std::shared_ptr<const Samples> SdlAudioBackend::SoundFor(const AudioClip& clip, int variant) {
  // A variant the bank does not have plays the clip itself.
  std::string name = clip.name;
  if (variant > 0 && clip.data().empty() && bank_.Find(VariantName(clip.name, static_cast<std::size_t>(variant))))
    name = VariantName(clip.name, static_cast<std::size_t>(variant));
  if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
  const AudioClip* source = &clip;
  std::shared_ptr<const AudioClip> fromBank;
  if (clip.data().empty()) {
    fromBank = bank_.Find(name);
    source = fromBank.get();
  }
  std::shared_ptr<const Samples> sound;
  if (const std::filesystem::path* file = bank_.RenderedFile(name)) {
    SDL_AudioSpec stored;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file->c_str(), &stored, &data, &length)) {
      sound = Convert(data, length, stored.format, stored.channels, stored.freq);
      // Convert has copied the samples by now, so SDL's buffer can go whether or not it succeeded.
      SDL_FreeWAV(data);
    }
    if (!sound) Debug::LogWarning("cannot load " + file->string() + ": " + SDL_GetError());
  } else if (source && !source->data().empty()) {
    sound = Convert(source->data().data(), source->data().size() * sizeof(float), AUDIO_F32SYS, source->channels(),
                    source->frequency());
  }
  if (!sound) Debug::LogWarning("no sound for clip \"" + name + "\": it plays silent");
  // A failure is stored as null too, so the load is not tried, nor the warning logged, at every
  // later play of that name.
  sounds_[name] = sound;
  return sound;
}

float SdlAudioBackend::LengthOf(const AudioClip& clip) const {
  if (!clip.data().empty()) return clip.length();
  const std::shared_ptr<const AudioClip> synthesised = bank_.Find(clip.name);
  return synthesised ? synthesised->length() : clip.length();
}

VoiceId SdlAudioBackend::Play(const AudioClip& clip, const PlayRequest& request) {
  // The id is used up even if nothing sounds. Such an id is in no table, so later calls with it
  // have no effect.
  const VoiceId id = next_++;
  std::shared_ptr<const Samples> sound = SoundFor(clip, request.variant);
  if (!sound) return id;
  const int channel = mixer_.Play(std::move(sound), request.loop);
  // Every channel busy: this one-shot is dropped, as a mixer with a voice limit does.
  if (channel < 0 || channel >= Channels) return id;
  channelOwner_[static_cast<std::size_t>(channel)] = id;
  voices_[id] = {channel, request.volume};
  ApplyVolume(channel, request.volume);
  // Taking over a channel outdates its former voice. If voice 5 ended on channel 0 and voice 9 now
  // gets it, the owner is 9 and the entry of 5 is removed here, which keeps the map no larger than
  // the channel count.
  std::erase_if(voices_, [&](const auto& v) { return channelOwner_[static_cast<std::size_t>(v.second.channel)] != v.first; });
  return id;
}

// A voice that ended by itself still owns its channel until the channel is reused, so a result of
// 0 or more does not mean that it sounds; IsPlaying asks the mixer as well.
int SdlAudioBackend::ChannelOf(VoiceId voice) const {
  const auto it = voices_.find(voice);
  if (it == voices_.end() || channelOwner_[static_cast<std::size_t>(it->second.channel)] != voice) return -1;
  return it->second.channel;
}

void SdlAudioBackend::ApplyVolume(int channel, float volume) {
  // The mixer clamps the product: 0.8 at a gain of 1.5 plays at 1.
  mixer_.SetVolume(channel, volume * masterGain_);
}

void SdlAudioBackend::Pause(VoiceId voice) {
  if (const int c = ChannelOf(voice); c >= 0) mixer_.Pause(c);
}

void SdlAudioBackend::Resume(VoiceId voice) {
  if (const int c = ChannelOf(voice); c >= 0) mixer_.Resume(c);
}

void SdlAudioBackend::Stop(VoiceId voice) {
  if (const int c = ChannelOf(voice); c >= 0) {
    // This reference keeps the samples alive, and the pointer valid, while ReleaseIfLong compares
    // it with the cache.
    const std::shared_ptr<const Samples> sound = mixer_.Halt(c);
    channelOwner_[static_cast<std::size_t>(c)] = 0;
    voices_.erase(voice);
    ReleaseIfLong(sound.get());
  }
}

void SdlAudioBackend::ReleaseIfLong(const Samples* sound) {
  // A piece of music holds megabytes: only the one playing stays loaded.
  if (!sound || sound->size() < static_cast<std::size_t>(kFrequency * kChannels) * LongClipSeconds) return;
  if (mixer_.Holds(sound)) return;
  std::erase_if(sounds_, [&](const auto& entry) { return entry.second.get() == sound; });
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (const int c = ChannelOf(voice); c >= 0) {
    // The volume is kept without the master gain, so that SetMasterGain can work out the product
    // afresh.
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
  return c >= 0 && mixer_.Playing(c);
}

}  // namespace Engine
