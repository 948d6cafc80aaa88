/*
 * Reads a .mo file whole and copies its strings into a hash map from msgid to translation. Load
 * fetches the bytes, and Parse decodes them with bounds checks. Find returns a pointer into the
 * map, so it must not outlive the catalogue.
 */
#include "platform/ui/Catalogue.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {

Catalogue Catalogue::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("message catalogue " + file.string() + " cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return Parse(bytes.str(), file.string());
}

Catalogue Catalogue::Parse(std::string_view bytes, const std::string& source) {
  auto fail = [&](const std::string& why) { return std::runtime_error("message catalogue " + source + ": " + why); };
  auto word = [&](std::size_t at, bool swapped) {
    if (at + 4 > bytes.size()) throw fail("cut short");
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) {
      // Builds the number byte by byte, independent of the host's byte order. Swapped, the bytes
      // 00 00 00 02 give 2.
      const auto b = static_cast<std::uint8_t>(bytes[at + (swapped ? 3 - i : i)]);
      w |= static_cast<std::uint32_t>(b) << (8 * i);
    }
    return static_cast<std::size_t>(w);
  };
  // Read unswapped first: a big-endian file then shows the reversed magic number.
  const std::size_t magic = word(0, false);
  if (magic != 0x950412de && magic != 0xde120495) throw fail("not a .mo file");
  const bool swapped = magic == 0xde120495;
  // Only the major revision, in the upper half, must be 0.
  if (word(4, swapped) >> 16 != 0) throw fail("unknown format revision");
  const std::size_t count = word(8, swapped), originals = word(12, swapped), translations = word(16, swapped);
  auto text = [&](std::size_t table, std::size_t i) {
    const std::size_t length = word(table + 8 * i, swapped), offset = word(table + 8 * i + 4, swapped);
    // The offset is tested first so the subtraction cannot wrap, and >= leaves room for the
    // closing NUL. In 100 bytes at offset 90, length 9 passes and 10 fails.
    if (offset > bytes.size() || length >= bytes.size() - offset) throw fail("a string lies outside the file");
    return bytes.substr(offset, length);
  };
  Catalogue catalogue;
  for (std::size_t i = 0; i < count; ++i) {
    std::string_view msgid = text(originals, i), msgstr = text(translations, i);
    if (msgid.empty()) continue;  // the header
    // A plural entry: "singular\0plural" -> "form 0\0form 1..."
    msgid = msgid.substr(0, msgid.find('\0'));
    msgstr = msgstr.substr(0, msgstr.find('\0'));
    // For a repeated msgid, emplace keeps the first translation.
    catalogue.entries_.emplace(msgid, msgstr);
  }
  return catalogue;
}

const std::string* Catalogue::Find(std::string_view msgid) const {
  const auto it = entries_.find(std::string(msgid));
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace Engine
