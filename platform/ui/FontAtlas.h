#pragma once
// A world's interface font through FreeType, glyphs rendered once at a base size into the
// "ui/font" atlas as they are first needed and scaled for each label. The font file is
// $BALTRIX_FONT, else the system's font of InterfaceFont() found through fontconfig, else the
// first one in the assets' fonts/ folder (an installed game ships one); when none can be read,
// one clear error is logged and labels draw nothing. Characters that font lacks (Hangul) come
// from a second font, FallbackFont() through fontconfig, opened at the first such character, so
// a game in English never opens it. Digits share one advance, so counting numbers keep their
// width.
#include "platform/core/World.h"
#include "platform/ui/AtlasTexture.h"
#include "platform/ui/FontLookup.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace Engine {

struct Glyph {
  float advance = 0;          // base-size pixels
  float left = 0, top = 0;    // bitmap offset from the pen on the baseline
  int width = 0, height = 0;  // bitmap size
  int x = 0, y = 0;           // bitmap place in the atlas
};

class FontAtlas : public WorldService {
 public:
  struct Face;  // FreeType's, seen only by FontAtlas.cpp
  static constexpr int BaseSize = 64;
  // The families (and language) the interface asks the system for.
  static FontRequest InterfaceFont() { return {{"DejaVu Sans"}, ""}; }
  // The families (and language) of the characters the interface font lacks: Hangul.
  static FontRequest FallbackFont() { return {{"NanumGothic", "NanumBarunGothic", "Noto Sans CJK KR"}, "ko"}; }

  explicit FontAtlas(World&);
  ~FontAtlas() override;

  bool available() const { return face_ != nullptr; }
  const std::string& path() const { return path_; }
  // Base-size line metrics.
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }
  float lineHeight() const { return lineHeight_; }

  // The glyph of a code point (the font's missing-glyph box when neither font has it).
  const Glyph& GlyphOf(char32_t codePoint);
  // Whether either font draws the code point (else it shows the missing-glyph box).
  bool HasGlyph(char32_t codePoint);
  // The fallback font's file once it is open, else empty.
  const std::string& fallbackPath() const { return fallbackPath_; }
  const AtlasTexture& texture() const { return texture_; }

 private:
  // The face that has the code point and its glyph index; the interface font with 0 when none.
  std::pair<Face*, unsigned> FaceOf(char32_t codePoint);
  std::unique_ptr<Face> face_;
  std::string path_;
  std::unique_ptr<Face> fallback_;
  std::string fallbackPath_;
  bool fallbackTried_ = false;
  float ascender_ = 0, descender_ = 0, lineHeight_ = 0;
  float digitAdvance_ = 0;
  AtlasTexture texture_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::optional<Glyph> missing_;  // the missing-glyph box, once made
};

// Code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace Engine
