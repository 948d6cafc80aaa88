#pragma once
// A compiled message catalogue (gettext's .mo file, as msgfmt writes it): the translations of one
// language, looked up by the English text (msgid). Entries with a context are kept under
// "context\x04msgid" as gettext keeps them; a plural entry keeps its first form.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class Catalogue {
 public:
  Catalogue() = default;
  // Throws std::runtime_error naming the file when it cannot be read or is not a catalogue.
  static Catalogue Load(const std::filesystem::path& file);
  // Reads the bytes of a .mo file; `source` names it in errors.
  static Catalogue Parse(std::string_view bytes, const std::string& source);

  // The translation, or nullptr when the catalogue has none.
  const std::string* Find(std::string_view msgid) const;
  std::size_t size() const { return entries_.size(); }
  const std::unordered_map<std::string, std::string>& entries() const { return entries_; }

 private:
  std::unordered_map<std::string, std::string> entries_;
};

}  // namespace Engine
