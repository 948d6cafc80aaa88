#pragma once
// The language of a world's interface. Labels hold a Message (the English text, gettext's msgid,
// and the values put into its "{0}", "{1}"...) and show its translation in the current
// language's catalogue (<localeDir>/<language>/LC_MESSAGES/baltrix.mo); switching the language
// rewrites every such label of the world at once. English is the source language and needs no
// catalogue. A text the catalogue lacks is shown in English and remembered in missing().
#include "platform/core/World.h"
#include "platform/ui/Catalogue.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Message {
  std::string msgid;
  std::vector<std::string> args;  // already formatted (numbers in the game's own format)
  bool empty() const { return msgid.empty(); }
};

// A catalogue text as code writes it; `make pot` finds every Tr("...") in the sources.
inline Message Tr(std::string msgid, std::vector<std::string> args = {}) { return {std::move(msgid), std::move(args)}; }
// Marks a text that is translated later (by Localization::Translate), for `make pot`.
constexpr const char* TrMark(const char* msgid) { return msgid; }

class Localization : public WorldService {
 public:
  static constexpr std::string_view kDomain = "baltrix";
  static constexpr std::string_view kSourceLanguage = "en";

  explicit Localization(World& world);

  std::filesystem::path localeDir;

  const std::string& language() const { return language_; }
  // The source language and every language with a catalogue in localeDir, sorted.
  std::vector<std::string> Languages() const;
  // The language after the current one in Languages(), round.
  std::string NextLanguage() const;
  // Switches to `code` (a language of Languages()) and rewrites the world's labels; an unknown
  // code or an unreadable catalogue logs a warning, keeps the language and answers false.
  bool SetLanguage(const std::string& code);

  std::string Translate(std::string_view msgid);
  // The translation with "{i}" replaced by args[i].
  std::string Render(const Message& message);
  // Counts language switches, so a label can tell that its text is stale.
  std::uint64_t version() const { return version_; }
  const std::set<std::string>& missing() const { return missing_; }

 private:
  World& world_;
  std::string language_{kSourceLanguage};
  Catalogue catalogue_;
  std::uint64_t version_ = 0;
  std::set<std::string> missing_;
};

// The first language of `available` that the environment asks for, in gettext's order:
// LANGUAGE (a colon-separated list; ignored when the locale is "C" or "POSIX"), then the locale
// from LC_ALL, LC_MESSAGES or LANG (the first set); "ko_KR.UTF-8@x" asks for "ko_KR", then
// "ko". The source language when none fits.
using EnvironmentReader = std::function<const char*(const char*)>;
std::string LanguageFromEnvironment(const EnvironmentReader& env, const std::vector<std::string>& available);

// Where the catalogues are: $BALTRIX_LOCALE_DIR, else a "locale" folder next to the executable
// or up to three folders above it (the build's), else PREFIX/share/locale of an installed game.
std::filesystem::path FindLocaleDir();

}  // namespace Engine
