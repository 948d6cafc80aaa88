#pragma once
// The player's key-value store: 32-bit ints, floats and strings by key, cached in memory. Set and
// Delete change the cache at once; Save writes every pending change to the file in one
// transaction, so a crash leaves the old or the new set of values, never a mix. A SaveBatch makes
// the saves of one player action a single one. A damaged file (SQLite finds it corrupt, or it is
// not a database) is set aside (one warning line) and the store starts empty; the game never
// fails on it. The store made last (or MakeCurrent) is Current(), what PlayerPrefs:: calls use.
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

  enum class Access { kSave, kReadOnly };

  // Kept in memory only (tests of game code); Save always succeeds.
  PrefsStore();
  // Opens FILE, creating it (mode 0600) when missing. When it cannot be saved to for any reason
  // but damage (it is busy, read-only or out of reach, the disk is full or fails, it comes from
  // a newer version), the file is left as it is, the store holds what can still be read of it,
  // one error line says progress will not be kept, and Save reports false.
  // kReadOnly only reads the file (another copy of the game is saving to it): nothing is logged
  // unless it cannot be read, and Save reports false.
  explicit PrefsStore(std::filesystem::path file, Access access = Access::kSave);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  static PrefsStore* Current();
  void MakeCurrent();

  // A key holding another type reads as the default, as a missing one does. An int key whose
  // stored value is text or a number outside 32 bits was warned about when the file was read,
  // and reads clamped to the 32-bit range (as the default when it is no number at all).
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

  // False when nothing could be written; the changes stay pending for the next Save. Inside a
  // SaveBatch it only asks for the batch's save and says whether the store can save at all.
  bool Save();

  const std::filesystem::path& file() const { return file_; }
  // Whether saves reach the file.
  bool persistent() const { return connection_ != nullptr; }

 private:
  struct Connection;

  friend class SaveBatch;

  void Open();
  bool LoadReadOnly();
  bool SaveNow();
  void Set(std::string_view key, PrefValue value);

  std::filesystem::path file_;
  Access access_ = Access::kSave;
  std::unique_ptr<Connection> connection_;
  std::map<std::string, PrefValue, std::less<>> values_;
  // Changes not yet saved: a value to write, or nullopt for a key to delete.
  std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
  bool clearAll_ = false;  // DeleteAll since the last save; applied before pending_
  PrefsStore* previousCurrent_ = nullptr;
  int batches_ = 0;           // SaveBatch scopes open on this store
  bool batchSaves_ = false;   // a Save was asked for inside them

  inline static thread_local PrefsStore* current_ = nullptr;
};

// While one lives, the saves of its store wait; the outermost one saves once as it ends (not
// when it ends by an exception: an action cut short is not written, its changes stay pending).
// Around one player action, every key it changes reaches the file in one transaction.
class SaveBatch {
 public:
  explicit SaveBatch(PrefsStore* store = PrefsStore::Current());
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

  // Ends it now; the outermost one's save tells how it went (true when it had nothing to do).
  bool End();

 private:
  PrefsStore* store_;
  int exceptions_;
};

}  // namespace Engine
