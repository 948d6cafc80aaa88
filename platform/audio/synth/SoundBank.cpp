#include "platform/audio/synth/SoundBank.h"

#include "platform/audio/synth/Synth.h"
#include "platform/core/Log.h"

#include <fstream>
#include <sstream>

namespace Engine {

namespace fs = std::filesystem;

SoundBank::SoundBank(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    Debug::LogWarning("no sound descriptions in " + folder.string() + ": the game plays silent");
    return;
  }
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    try {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      if (in.is_open()) text << in.rdbuf();
      if (!in.is_open() || in.bad()) throw SoundDescriptionError(entry.path().string() + ": cannot be read");
      const SoundDescription d = ParseSoundDescription(text.str(), name, entry.path().string());
      auto clip = std::make_shared<AudioClip>();
      clip->name = name;
      clip->SetData(Synthesize(d), 1, SynthFrequency);
      clips_[name] = std::move(clip);
    } catch (const SoundDescriptionError& e) {
      Debug::LogError(std::string("sound left out: ") + e.what());
    }
  }
}

std::shared_ptr<const AudioClip> SoundBank::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

}  // namespace Engine
