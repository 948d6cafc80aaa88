/*
 * Keeps the current language's catalogue and fills messages from it. SetLanguage checks the code
 * against Languages, loads the catalogue, then has the world's Text components relocalize
 * themselves. Render translates a message's pattern through Translate and puts in the arguments.
 * LanguageFromEnvironment and FindLocaleDir are free functions: the first picks a language code
 * from environment variables, the second gives the constructor the folder to search.
 */
#include "platform/ui/Localization.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

fs::path CatalogueFile(const fs::path& dir, std::string_view language) {
  return dir / language / "LC_MESSAGES" / (std::string(Localization::kDomain) + ".mo");
}

// "ko_KR.UTF-8@euro" -> {"ko_KR", "ko"}
std::vector<std::string> Candidates(std::string name) {
  name = name.substr(0, name.find_first_of(".@"));
  std::vector<std::string> out{name};
  if (const auto cut = name.find('_'); cut != std::string::npos) out.push_back(name.substr(0, cut));
  return out;
}

}  // namespace

Localization::Localization(World& world) : localeDir(FindLocaleDir()), world_(world) {}

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> out{std::string(kSourceLanguage)};
  std::error_code ec;
  // Increment sets ec anew, so a folder without a catalogue, whose check may leave an error there,
  // does not end the loop.
  for (fs::directory_iterator it(localeDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string code = it->path().filename().string();
    if (code != kSourceLanguage && fs::is_regular_file(CatalogueFile(localeDir, code), ec)) out.push_back(code);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string Localization::NextLanguage() const {
  const std::vector<std::string> all = Languages();
  const auto it = std::find(all.begin(), all.end(), language_);
  // Goes back to the first at the end of the list, and also when the current language is no longer
  // in it. With "en" and "ko", "ko" is followed by "en".
  return it == all.end() || it + 1 == all.end() ? all.front() : *(it + 1);
}

bool Localization::SetLanguage(const std::string& code) {
  const std::vector<std::string> all = Languages();
  if (std::find(all.begin(), all.end(), code) == all.end()) {
    Debug::LogWarning("no catalogue for language \"" + code + "\" in " + localeDir.string() + ": keeping " + language_);
    return false;
  }
  // Loaded into a local first, so a catalogue that fails to load leaves the current language and
  // its texts untouched.
  Catalogue next;
  if (code != kSourceLanguage) {
    try {
      next = Catalogue::Load(CatalogueFile(localeDir, code));
    } catch (const std::exception& e) {
      Debug::LogWarning(std::string(e.what()) + ": keeping " + language_);
      return false;
    }
  }
  language_ = code;
  catalogue_ = std::move(next);
  missing_.clear();
  // Language, catalogue and version are all in place before any label is told to relocalize, so
  // labels cannot pick up the old state.
  ++version_;
  std::vector<Text*> labels;
  for (GameObject* root : world_.RootObjects()) root->GetComponentsInChildren<Text>(labels, true);
  for (Text* label : labels) label->Relocalize();
  return true;
}

std::string Localization::Translate(std::string_view msgid) {
  if (language_ == kSourceLanguage || msgid.empty()) return std::string(msgid);
  if (const std::string* found = catalogue_.Find(msgid)) return *found;
  // emplace reports a new entry only once, so each missing text is warned about once until the
  // next language switch clears the set.
  if (missing_.emplace(msgid).second)
    Debug::LogWarning("no " + language_ + " text for \"" + std::string(msgid) + "\": shown in English");
  return std::string(msgid);
}

std::string Localization::Render(const Message& message) {
  const std::string pattern = Translate(message.msgid);
  std::string text;
  // One pass, so an argument that holds "{1}" is not filled in again.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      const std::size_t close = pattern.find('}', i);
      std::size_t index = 0;
      const char* first = pattern.data() + i + 1;
      // Without a closing brace the range is empty, the number fails to parse and the brace is
      // copied as it stands.
      const char* last = pattern.data() + (close == std::string::npos ? i + 1 : close);
      const auto [end, error] = std::from_chars(first, last, index);
      // The whole content must be a number with an argument: "{0}/{1}" with 3 and 10 gives "3/10",
      // while "{}", "{1x}" or an index past the arguments stays literal.
      if (close != std::string::npos && error == std::errc() && end == last && index < message.args.size()) {
        text += message.args[index];
        // The loop's own increment then steps past the closing brace.
        i = close;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

std::string LanguageFromEnvironment(const EnvironmentReader& env, const std::vector<std::string>& available) {
  auto set = [&](const char* name) -> std::string {
    const char* value = env(name);
    // A variable set to an empty string counts as unset, so the next one in order is asked.
    return value && *value ? value : "";
  };
  std::string locale = set("LC_ALL");
  if (locale.empty()) locale = set("LC_MESSAGES");
  if (locale.empty()) locale = set("LANG");
  const std::string fallback(Localization::kSourceLanguage);
  if (locale.empty() || locale == "C" || locale == "POSIX") return fallback;
  std::vector<std::string> asked;
  const std::string list = set("LANGUAGE");
  // Empty items are skipped, so "ko::en" gives "ko" and "en". At the last item "to" is the list's
  // size, and the step past it ends the loop.
  for (std::size_t from = 0; from <= list.size() && !list.empty();) {
    const std::size_t to = std::min(list.find(':', from), list.size());
    if (to > from) asked.push_back(list.substr(from, to - from));
    from = to + 1;
  }
  // The locale itself comes last, so it decides only when nothing in LANGUAGE is available.
  asked.push_back(locale);
  for (const std::string& name : asked)
    for (const std::string& code : Candidates(name))
      if (std::find(available.begin(), available.end(), code) != available.end()) return code;
  return fallback;
}

fs::path FindLocaleDir() {
  if (const char* env = std::getenv("BALTRIX_LOCALE_DIR"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  fs::path dir = exe.parent_path();
  // Checks the executable's own folder and three above it. The count is what ends the climb at the
  // root, whose parent path is itself.
  for (int up = 0; up <= 3 && !dir.empty(); ++up, dir = dir.parent_path())
    if (fs::is_directory(dir / "locale", ec)) return dir / "locale";
  // For PREFIX/bin/game this gives PREFIX/share/locale. It is returned without checking that it
  // exists; Languages then finds only the source language.
  return exe.parent_path().parent_path() / "share" / "locale";
}

}  // namespace Engine
