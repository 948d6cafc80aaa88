/*
 * Asks fontconfig for a font file and accepts the answer only if it really is what was requested.
 * MatchSystemFont tries the families in order through Match, then, if a language is given, any
 * family that covers it. FindFontFile turns to the shipped folder only when that gives nothing.
 */
#include "platform/ui/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* Text(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

bool HasFamily(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  // A font carries its family under each of its localised names.
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(name, Text(family)) == 0) return true;
  return false;
}

// A font for another territory of the same language is accepted; only a different language is
// refused.
bool Covers(FcPattern* font, const std::string& language) {
  if (language.empty()) return true;
  FcLangSet* langs = nullptr;
  return FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
         FcLangSetHasLang(langs, Text(language)) != FcLangDifferentLang;
}

// fontconfig's best match for the family (none: any family) and language; the file when the
// match is of that family and covers the language.
std::string Match(FcConfig* config, const std::string* family, const std::string& language) {
  Pattern pattern(FcPatternCreate());
  if (family) FcPatternAddString(pattern.get(), FC_FAMILY, Text(*family));
  if (!language.empty()) FcPatternAddString(pattern.get(), FC_LANG, Text(language));
  // FcFontMatch expects a pattern that has been through both substitutions, so they must come
  // before it.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const Pattern font(FcFontMatch(config, pattern.get(), &result));
  FcChar8* file = nullptr;
  // fontconfig answers with the nearest font even when the family is not installed, so the family
  // and language are checked on the result.
  if (!font || (family && !HasFamily(font.get(), *family)) || !Covers(font.get(), language) ||
      FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch)
    return {};
  // The name belongs to the font pattern; it is copied into the returned string before the pattern
  // is destroyed.
  return reinterpret_cast<const char*>(file);
}

}  // namespace

std::string MatchSystemFont(const FontRequest& request) {
  if (!FcInit()) return {};
  FcConfig* config = FcConfigGetCurrent();
  for (const std::string& family : request.families)
    if (std::string file = Match(config, &family, request.language); !file.empty()) return file;
  return request.language.empty() ? std::string() : Match(config, nullptr, request.language);
}

std::string FindFontFile(const FontRequest& request, const fs::path& shipped) {
  if (std::string file = MatchSystemFont(request); !file.empty()) return file;
  std::error_code ec;
  std::vector<fs::path> files;
  // A folder that is missing or cannot be read sets ec, and the loop ends without throwing.
  for (fs::directory_iterator it(shipped, ec), end; !ec && it != end; it.increment(ec))
    if (const fs::path ext = it->path().extension(); ext == ".ttf" || ext == ".otf") files.push_back(it->path());
  if (files.empty()) return {};
  // Directory order is unspecified; taking the smallest path makes the choice repeatable.
  return std::min_element(files.begin(), files.end())->string();
}

}  // namespace Engine
