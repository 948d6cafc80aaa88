#pragma once
// A world's audio: the backend its sources play on (the recording headless one unless the window
// layer sets a device at start-up), the master channel of the volume-control package (mute and
// volume, applied as the backend's master gain), and the clock of every enabled source, which
// runs on real time, so sound goes on in slow motion and while the game is paused.
#include "platform/audio/AudioBackend.h"
#include "platform/core/World.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class AudioSource;
class HeadlessAudioBackend;

class AudioService : public WorldService {
 public:
  explicit AudioService(World& world);
  ~AudioService() override;

  AudioBackend& backend() { return *backend_; }
  // The recording backend, when that is the one in use; otherwise nullptr.
  HeadlessAudioBackend* headless() const { return headless_; }
  // Every sound playing now is stopped; looping ones (the music) start again on the new backend,
  // which gets the master gain.
  void SetBackend(std::unique_ptr<AudioBackend> backend);

  bool masterMuted() const { return masterMuted_; }
  void SetMasterMuted(bool muted);
  float masterVolume() const { return masterVolume_; }
  // Clamped to 0..1; not a number leaves the volume as it was.
  void SetMasterVolume(float volume);
  // Called after the master channel changed (the package keeps its state with it).
  std::function<void()> onMasterChanged;

  double now() const;

 private:
  friend class AudioSource;
  void Add(AudioSource& s);
  void Remove(AudioSource& s);
  void Step();
  void MasterChanged();

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  HeadlessAudioBackend* headless_ = nullptr;
  bool masterMuted_ = false;
  float masterVolume_ = 1;
  std::vector<AudioSource*> sources_;
};

}  // namespace Engine
