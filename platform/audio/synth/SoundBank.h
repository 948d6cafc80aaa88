#pragma once
// The game's sounds, synthesised at start-up from every description in a folder (assets/audio/,
// one NAME.json per clip). A description that cannot be read is logged with its file and left
// out; the others still play.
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
  // Reads and renders every *.json of `folder`; a missing folder gives an empty bank (logged).
  explicit SoundBank(const std::filesystem::path& folder);

  // The clip of that name, nullptr when there is none.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  std::size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace Engine
