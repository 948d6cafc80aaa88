/*
 * Renders glyphs with FreeType into the world's atlas texture and keeps their metrics in a map by
 * code point. The constructor picks and opens the interface face, reads its line metrics and
 * caches the ten digits with a common advance. Other glyphs are made by GlyphOf at their first
 * request: it asks FaceOf which face has the character, renders the bitmap and copies it into the
 * atlas. When no face could be opened, FaceOf gives a null face and GlyphOf answers with empty
 * glyphs of zero advance. DecodeUtf8 stands apart and turns text into the code points that GlyphOf
 * takes.
 */
#include "platform/ui/FontAtlas.h"

#include "platform/core/Log.h"
#include "platform/scene/AssetsDir.h"
#include "platform/ui/Graphic.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace Engine {

struct FontAtlas::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The face must go before its library: FT_Done_FreeType also frees faces still open in it, so
  // the other order would free the face twice.
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {

std::filesystem::path ShippedFonts() {
  // A missing assets folder is not an error here: the empty path makes the folder search in
  // FindFontFile find no files.
  try {
    return FindAssetsDir() / "fonts";
  } catch (const std::exception&) {
    return {};
  }
}

// Looked up once a process: every world has the same interface font.
const std::string& InterfaceFontFile() {
  static const std::string file = FindFontFile(FontAtlas::InterfaceFont(), ShippedFonts());
  return file;
}

const std::string& FallbackFontFile() {
  static const std::string file = MatchSystemFont(FontAtlas::FallbackFont());
  return file;
}

std::unique_ptr<FontAtlas::Face> OpenFace(const std::string& path) {
  auto face = std::make_unique<FontAtlas::Face>();
  // On failure the unique_ptr runs ~Face, which frees whatever was already opened.
  if (path.empty() || !std::ifstream(path) || FT_Init_FreeType(&face->library) != 0 ||
      FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0)
    return nullptr;
  FT_Set_Pixel_Sizes(face->face, 0, FontAtlas::BaseSize);
  return face;
}

}  // namespace

FontAtlas::FontAtlas(World&) : texture_(std::string(Graphic::FontTexture), 1024, 512) {
  const char* env = std::getenv("BALTRIX_FONT");
  // An empty variable counts as unset. A set one is final: if that file cannot be read, no other
  // font is tried.
  path_ = env && *env ? env : InterfaceFontFile();
  if (path_.empty()) {
    Debug::LogError("UI font: fontconfig has no " + InterfaceFont().families.front() +
                    " and the assets ship none (install it or set BALTRIX_FONT); labels are not drawn");
    return;
  }
  auto face = std::make_unique<Face>();
  if (FT_Init_FreeType(&face->library) != 0) {
    Debug::LogError("UI font: FreeType could not start; labels are not drawn");
    return;
  }
  if (!std::ifstream(path_) || FT_New_Face(face->library, path_.c_str(), 0, &face->face) != 0) {
    Debug::LogError("UI font not found or unreadable: " + path_ + " (set BALTRIX_FONT); labels are not drawn");
    return;
  }
  FT_Set_Pixel_Sizes(face->face, 0, BaseSize);
  const FT_Size_Metrics& m = face->face->size->metrics;
  // FreeType gives these in 1/64 pixel, so a raw 3840 is 60 pixels.
  ascender_ = static_cast<float>(m.ascender) / 64.0f;
  descender_ = static_cast<float>(m.descender) / 64.0f;
  lineHeight_ = static_cast<float>(m.height) / 64.0f;
  // FaceOf reads face_, so it has to be set before the digits are asked for below.
  face_ = std::move(face);
  for (char32_t d = U'0'; d <= U'9'; ++d) digitAdvance_ = std::max(digitAdvance_, GlyphOf(d).advance);
  // Every digit takes the widest digit's advance, centred in it.
  for (char32_t d = U'0'; d <= U'9'; ++d) {
    Glyph& g = glyphs_[d];
    // With a widest digit of 40, a digit of advance 30 moves right by 5 and then advances 40. This
    // edits the cached entries, so later GlyphOf calls return the adjusted digits.
    g.left += (digitAdvance_ - g.advance) / 2;
    g.advance = digitAdvance_;
  }
}

FontAtlas::~FontAtlas() = default;

std::pair<FontAtlas::Face*, unsigned> FontAtlas::FaceOf(char32_t cp) {
  if (!face_) return {nullptr, 0};
  if (const unsigned index = FT_Get_Char_Index(face_->face, cp)) return {face_.get(), index};
  if (!fallbackTried_) {
    // Set before the attempt, so a failed one is neither repeated nor warned about again for the
    // next character.
    fallbackTried_ = true;
    fallback_ = OpenFace(FallbackFontFile());
    if (fallback_)
      fallbackPath_ = FallbackFontFile();
    else
      Debug::LogWarning("UI font: no font with Hangul found through fontconfig (install fonts-nanum); such "
                        "characters are drawn as boxes");
  }
  if (fallback_)
    if (const unsigned index = FT_Get_Char_Index(fallback_->face, cp)) return {fallback_.get(), index};
  return {face_.get(), 0};
}

bool FontAtlas::HasGlyph(char32_t cp) { return FaceOf(cp).second != 0; }

const Glyph& FontAtlas::GlyphOf(char32_t cp) {
  // Entries are not erased and unordered_map keeps references valid as it grows, so a returned
  // reference lasts as long as the atlas.
  if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
  Glyph g;
  const auto [face, index] = FaceOf(cp);
  // Characters neither font has share the interface font's one missing-glyph box.
  if (index == 0 && missing_) return glyphs_.emplace(cp, *missing_).first->second;
  if (face && FT_Load_Glyph(face->face, index, FT_LOAD_RENDER) == 0) {
    const FT_GlyphSlot slot = face->face->glyph;
    g.advance = static_cast<float>(slot->advance.x) / 64.0f;
    g.left = static_cast<float>(slot->bitmap_left);
    g.top = static_cast<float>(slot->bitmap_top);
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    // A space has no bitmap: it takes no atlas room but keeps its advance.
    if (g.width > 0 && g.height > 0) {
      if (auto at = texture_.Allocate(g.width, g.height)) {
        // FreeType rows run top-down; the atlas keeps row 0 at the bottom.
        std::vector<std::uint8_t> alpha(static_cast<std::size_t>(g.width) * g.height);
        // Rows are copied one by one because pitch, the step between rows, can differ from the
        // width. With a height of 10, row 0 lands in row 9.
        for (int y = 0; y < g.height; ++y)
          std::copy_n(slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch, g.width,
                      alpha.begin() + static_cast<std::ptrdiff_t>(g.height - 1 - y) * g.width);
        texture_.WriteAlpha(*at, g.width, g.height, alpha);
        g.x = at->x;
        g.y = at->y;
      } else {
        Debug::LogError("UI font atlas is full; a glyph is left out");
        // The advance stays, so the text keeps its spacing, and the empty glyph is cached like
        // others, so the atlas is not asked again for it.
        g.width = g.height = 0;
      }
    }
  }
  if (index == 0) missing_ = g;
  return glyphs_.emplace(cp, g).first->second;
}

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
    // character.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. For EA B0 80, EA leaves 0xA, B0 makes it 0x2B0
    // and 80 makes it 0xAC00.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      ok = ok && (b >> 6) == 0x2;
      cp = (cp << 6) | (b & 0x3F);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    // A broken sequence skips only its lead byte, so C3 41 reads as U+FFFD and then "A".
    i += ok ? extra + 1 : 1;
  }
  return out;
}

}  // namespace Engine
