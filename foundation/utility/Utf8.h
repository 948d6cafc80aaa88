/*
 * Decodes bytes into code points for a callback and encodes a code point back into bytes, so a
 * filter can rebuild a text one character at a time. Neither direction keeps state between calls.
 */
#pragma once
// A lenient UTF-8 walk for text filters: each well-formed character is handed on as a code point;
// malformed bytes (stray continuations, overlong forms, surrogates, cut-off sequences) are skipped.
#include <string>
#include <string_view>

namespace Utf8 {

template <class Fn>
void ForEach(std::string_view s, Fn&& fn) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      ++i;
      continue;
    }
    // The mask strips the length bits of the lead byte. E2 82 AC starts as 2 and, with six bits
    // from each following byte, becomes 0x20AC.
    char32_t c = len == 1 ? b0 : b0 & (0x7F >> len);
    bool ok = true;
    for (int k = 1; k < len && ok; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      ok = (b & 0xC0) == 0x80;
      c = (c << 6) | (b & 0x3F);
    }
    // Smallest code point that needs each length; C0 80 decodes to 0, below 0x80, and is rejected
    // as overlong.
    constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      // Only one byte is passed over, so a valid character right after a broken lead byte is still
      // read.
      ++i;
      continue;
    }
    fn(c);
    i += static_cast<std::size_t>(len);
  }
}

// Expects a code point such as ForEach delivers; 0xE9 becomes C3 A9.
inline void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace Utf8
