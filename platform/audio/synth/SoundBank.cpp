/*
 * Builds the table of clips once, in the constructor, and then only answers lookups by name. Each
 * description is parsed, split into its base clip and variants, and for each of these either a
 * rendered file with a matching key is noted or the samples are synthesised on the spot. An
 * entry's file path is empty exactly when its clip was synthesised, and RenderedFile and
 * renderedCount rest on that.
 */
#include "platform/audio/synth/SoundBank.h"

#include "platform/audio/synth/Synth.h"
#include "platform/audio/synth/WavFile.h"
#include "platform/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  // An empty file passes as empty text, which the parser then rejects as not being JSON.
  if (!in.is_open() || in.bad()) throw SoundDescriptionError(file.string() + ": cannot be read");
  return text.str();
}

// The error code form answers false for a path that cannot be examined, where the other form would
// throw.
bool IsDir(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

}  // namespace

SoundBank::SoundBank(const fs::path& folder, const fs::path& rendered) {
  if (!IsDir(folder)) {
    Debug::LogWarning("no sound descriptions in " + folder.string() + ": the game plays silent");
    return;
  }
  std::error_code ec;
  std::size_t stale = 0;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".json") continue;
    // The try sits inside the loop so that one bad description does not end the reading of the
    // rest.
    try {
      const std::string text = ReadText(entry.path());
      const SoundDescription d = ParseSoundDescription(text, entry.path().stem().string(), entry.path().string());
      // The key comes from the whole text, so a description and its variants share it and an edit
      // outdates them together.
      const std::string key = SoundKey(text);
      for (const SoundDescription& c : ClipsOf(d)) {
        const fs::path file = rendered.empty() ? fs::path() : rendered / (c.name + ".wav");
        const std::optional<WavInfo> info = rendered.empty() ? std::nullopt : ReadWavInfo(file);
        if (info && info->key == key) {
          clips_[c.name] = {std::make_shared<AudioClip>(c.name, info->samples, info->channels, info->frequency), file};
          continue;
        }
        if (!rendered.empty()) ++stale;
        auto clip = std::make_shared<AudioClip>();
        clip->name = c.name;
        clip->SetData(Synthesize(c), 1, SynthFrequency);
        clips_[c.name] = {std::move(clip), {}};
      }
    } catch (const SoundDescriptionError& e) {
      Debug::LogError(std::string("sound left out: ") + e.what());
    }
  }
  if (stale)
    Debug::LogWarning(std::to_string(stale) + " sounds missing or out of date in " + rendered.string() +
                      ": synthesised at start instead");
}

std::shared_ptr<const AudioClip> SoundBank::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.clip;
}

const fs::path* SoundBank::RenderedFile(std::string_view name) const {
  const auto it = clips_.find(name);
  // The pointer leads into the map's entry, so it must not outlive the bank.
  return it == clips_.end() || it->second.file.empty() ? nullptr : &it->second.file;
}

std::size_t SoundBank::renderedCount() const {
  std::size_t n = 0;
  for (const auto& [name, entry] : clips_) n += !entry.file.empty();
  return n;
}

fs::path FindRenderedSounds() {
  if (const char* env = std::getenv("BALTRIX_SOUNDS"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // From /opt/game/bin/play this gives /opt/game, and /opt/game/sounds is tried first.
  const fs::path prefix = exe.parent_path().parent_path();
  for (const fs::path& dir : {prefix / "sounds", prefix / "share" / "baltrix" / "sounds"})
    if (IsDir(dir)) return dir;
  return {};
}

}  // namespace Engine
