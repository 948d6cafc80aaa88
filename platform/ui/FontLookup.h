#pragma once
// Finds a font file by family name through fontconfig, so no distribution's font path is written
// anywhere; when the system has none of the families, a font shipped with the game is taken.
// A request may also name a language the font must cover (a translation asks for "ko" and
// Hangul-capable families such as "NanumGothic" or "Noto Sans CJK KR").
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

struct FontRequest {
  std::vector<std::string> families;  // in order of preference
  std::string language;               // an RFC 3066 tag the font must cover; empty for any
};

// The file of the first family the system has (covering the language, when one is given); with a
// language and none of the families, any installed font that covers it. Empty when none fits.
std::string MatchSystemFont(const FontRequest& request);

// MatchSystemFont, else the first font file (.ttf, .otf, by name) in `shipped`; empty when
// neither gives one.
std::string FindFontFile(const FontRequest& request, const std::filesystem::path& shipped);

}  // namespace Engine
