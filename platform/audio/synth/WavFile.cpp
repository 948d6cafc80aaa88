/*
 * Builds a whole WAV file in memory and writes it in one go, and reads back its format, key and
 * frame count without loading the samples. The key chunk sits between the format and the data
 * because ReadWavInfo stops at the data chunk and would miss anything after it. SoundKey makes a
 * fixed-width hash of a description's text, of the kind that chunk is meant to hold.
 */
#include "platform/audio/synth/WavFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace Engine {

namespace {

// Bumped whenever the synthesiser renders the same description differently.
constexpr std::uint64_t kSynthRevision = 2;
constexpr char kKeyChunk[4] = {'b', 'x', 's', 'd'};

void Put32(std::string& out, std::uint32_t v) {
  // Lowest byte first, whatever the host's byte order: 16 becomes 16, 0, 0, 0.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
std::uint32_t Get32(const char* p) {
  std::uint32_t v = 0;
  // Without the unsigned cast, a byte of 0x80 or more could sign-extend and overwrite the higher
  // bits.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}
std::uint16_t Get16(const char* p) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int frequency, const std::string& key) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  // RIFF chunks are padded to an even length. The chunk's size field keeps the unpadded length, so
  // the reader recovers the exact key.
  const std::uint32_t keyBytes = static_cast<std::uint32_t>(key.size() + key.size() % 2);
  std::string out;
  out.reserve(64 + dataBytes);
  out += "RIFF";
  // Counts everything after this field. A 16-character key and 100 samples give 4 + 24 + 24 + 208
  // = 260, in a file of 268 bytes.
  Put32(out, 4 + (8 + 16) + (8 + keyBytes) + (8 + dataBytes));
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(frequency));
  Put32(out, static_cast<std::uint32_t>(frequency) * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.append(kKeyChunk, 4);
  Put32(out, static_cast<std::uint32_t>(key.size()));
  out += key;
  if (key.size() % 2) out.push_back('\0');
  out += "data";
  Put32(out, dataBytes);
  for (float s : samples) {
    const float c = std::clamp(s, -1.0f, 1.0f);
    // Scaling by 32767 keeps both signs symmetric: -1 becomes -32767, and +1 still fits.
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
  }
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  // Closed before the stream is tested, so a failure while flushing also makes the result false.
  f.close();
  return static_cast<bool>(f);
}

std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file) {
  std::ifstream f(file, std::ios::binary);
  std::array<char, 12> riff{};
  if (!f.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) || std::memcmp(riff.data() + 8, "WAVE", 4))
    return std::nullopt;
  WavInfo info;
  bool pcm16 = false;
  std::array<char, 8> header{};
  while (f.read(header.data(), header.size())) {
    const std::uint32_t size = Get32(header.data() + 4);
    // Bounds the allocation below when a corrupt header claims a huge chunk.
    if (size > (1u << 30)) return std::nullopt;
    if (!std::memcmp(header.data(), "data", 4)) {
      // The format must already have been seen and accepted, which also guarantees a nonzero
      // channel count for the division.
      if (!pcm16) return std::nullopt;
      info.samples = static_cast<int>(size / 2 / static_cast<std::uint32_t>(info.channels));
      return info;
    }
    // The padding byte is read along with the body, so the next header starts at the right place.
    std::string body(size + size % 2, '\0');
    if (!f.read(body.data(), static_cast<std::streamsize>(body.size()))) return std::nullopt;
    if (!std::memcmp(header.data(), "fmt ", 4) && size >= 16) {
      info.channels = Get16(body.data() + 2);
      info.frequency = static_cast<int>(Get32(body.data() + 4));
      pcm16 = Get16(body.data()) == 1 && Get16(body.data() + 14) == 16 && info.channels > 0 && info.frequency > 0;
    } else if (!std::memcmp(header.data(), kKeyChunk, 4)) {
      info.key.assign(body.data(), size);
    }
  }
  return std::nullopt;
}

std::string SoundKey(const std::string& text) {
  // Mixing the revision into the starting value changes the key of any given text when the
  // revision changes. The multiplication wraps modulo 2^64.
  std::uint64_t h = 1469598103934665603ull ^ kSynthRevision;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h));
  return buffer;
}

}  // namespace Engine
