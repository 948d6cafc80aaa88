#pragma once
// The player's key-value store: 32-bit ints, floats and strings by key, cached in memory. Set and
// Delete change the cache at once; Save writes every pending change to the file in one
// transaction, so a crash leaves the old or the new set of values, never a mix. A damaged file is
// set aside (one warning line) and the store starts empty; the game never fails on it.
// The store made last (or MakeCurrent) is Current(), what PlayerPrefs:: calls use; when it goes,
// the one current before it is again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

class PrefsStore {
 public:
  static constexpr std::string_view kFileName = "prefs.sqlite3";
  static constexpr int kSchemaVersion = 1;

  // Kept in memory only (tests of game code); Save always succeeds.
  PrefsStore();
  // Opens FILE, creating it (mode 0600) when missing. When it cannot be used at all (another
  // copy of the game holds it, it comes from a newer version, the folder is read-only), the file
  // is left as it is, an error line says progress will not be kept, and Save reports false.
  explicit PrefsStore(std::filesystem::path file);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  static PrefsStore* Current();
  void MakeCurrent();

  // A key holding another type reads as the default, as a missing one does.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  const PrefValue* Find(std::string_view key) const;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // False when nothing could be written; the changes stay pending for the next Save.
  bool Save();

  const std::filesystem::path& file() const { return file_; }
  // Whether saves reach the file.
  bool persistent() const { return connection_ != nullptr; }

 private:
  struct Connection;

  void Open();
  void Load();
  void Set(std::string_view key, PrefValue value);

  std::filesystem::path file_;
  std::unique_ptr<Connection> connection_;
  std::map<std::string, PrefValue, std::less<>> values_;
  // Changes not yet saved: a value to write, or nullopt for a key to delete.
  std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
  bool clearAll_ = false;  // DeleteAll since the last save; applied before pending_
};

}  // namespace Engine
