#pragma once
// The rendered sounds' files: 16-bit PCM WAV, mono, with a "bxsd" chunk holding the key of the
// description they were rendered from, so a file left behind by an older description is known
// stale. Players ignore chunks they do not know.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct WavInfo {
  int frequency = 0;
  int channels = 0;
  int samples = 0;  // frames
  std::string key;  // empty when the file has none
};

// Writes samples (-1..1, clamped); false when the file cannot be written whole.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int frequency, const std::string& key);
// The header of a PCM WAV file; nullopt when it is not one or cannot be read.
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file);

// The key of a description's text: changes with the text and with the synthesiser's revision.
std::string SoundKey(const std::string& descriptionText);

}  // namespace Engine
