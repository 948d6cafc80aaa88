#pragma once
// The game's sounds, from every description in a folder (assets/audio/, one NAME.json per clip,
// plus NAME#1... for its pitch variants). Where the build rendered a description into a WAV file
// of the rendered folder (NAME.wav, its key matching the description) the bank knows the clip by
// its length and file, for the device to load; otherwise it synthesises the clip here. A
// description that cannot be read is logged with its file and left out; the others still play.
#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class SoundBank {
 public:
  SoundBank() = default;
  // A missing description folder gives an empty bank (logged); a missing rendered folder
  // synthesises everything.
  explicit SoundBank(const std::filesystem::path& descriptions, const std::filesystem::path& rendered = {});

  // The clip of that name, nullptr when there is none. A rendered clip has no data, only its length.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  // The rendered file of that clip, nullptr when it was synthesised here (or is unknown).
  const std::filesystem::path* RenderedFile(std::string_view name) const;
  std::size_t size() const { return clips_.size(); }
  std::size_t renderedCount() const;

 private:
  struct Entry {
    std::shared_ptr<AudioClip> clip;
    std::filesystem::path file;
  };
  std::map<std::string, Entry, std::less<>> clips_;
};

// Where the build (or the installed game) keeps the rendered sounds: $BALTRIX_SOUNDS when set, else
// "sounds" beside the executable's folder (the build tree), else share/baltrix/sounds of its prefix.
// Empty when there is none.
std::filesystem::path FindRenderedSounds();

}  // namespace Engine
