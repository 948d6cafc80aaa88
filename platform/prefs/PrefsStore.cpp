/*
 * Answers reads from a map of values in memory and keeps a second map of unsaved changes, which a
 * save replays into an SQLite table. Opening checks the file, prepares the statements and loads
 * the rows; a damaged file is renamed and replaced, while other failures fall back to a read-only
 * load. Without a connection the store goes on from memory alone. SaveBatch counts its open scopes
 * on the store, and the last one to end runs the delayed save.
 */
#include "platform/prefs/PrefsStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/Sqlite.h"
#include "platform/prefs/StoreFile.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {
// Stored type codes; a row with any other code means the file is not what this game wrote.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

// Stands for a file written by a newer version of the game.
constexpr int kNewerSchema = -1;

int SchemaVersion(SqliteDb& db) {
  // Checked before anything is written, so that a newer game's file stays exactly as it was.
  const int version = std::stoi(db.QueryText("PRAGMA user_version"));
  // The code -1 is no SQLite result, so damaged() is false and Open leaves the newer file in place
  // instead of setting it aside.
  if (version > PrefsStore::kSchemaVersion)
    throw SqliteError("written by a newer version of the game (schema " + std::to_string(version) + ")", kNewerSchema);
  return version;
}

std::unique_ptr<SqliteDb> OpenConfigured(const fs::path& file) {
  // The file must exist before SQLite opens it, since the flags lack SQLITE_OPEN_CREATE, and its
  // header is checked before SQLite could write to it.
  MakePrivateFile(file);
  RequireSqliteHeader(file);
  auto db = std::make_unique<SqliteDb>(file.string(), SQLITE_OPEN_READWRITE);
  // SQLite opens a file it may not write read-only, and would fail only at the first save.
  if (sqlite3_db_readonly(db->handle(), "main") == 1) throw SqliteError("the file is read-only", SQLITE_READONLY);
  // Another connection's lock is waited for up to 2000 ms before a statement fails as busy.
  sqlite3_busy_timeout(db->handle(), 2000);
  if (const std::string check = db->QueryText("PRAGMA quick_check"); check != "ok")
    throw SqliteError("integrity check: " + check, SQLITE_CORRUPT);
  const int version = SchemaVersion(*db);
  if (db->QueryText("PRAGMA journal_mode=WAL") != "wal") throw SqliteError("cannot use write-ahead logging", SQLITE_IOERR);
  // With write-ahead logging, FULL syncs the log at each commit; NORMAL could lose the latest
  // saves in a power cut.
  db->Exec("PRAGMA synchronous=FULL");
  // The table and the version number commit together, so a crash leaves version 0 and the next
  // start runs this again. IF NOT EXISTS lets two processes that both read version 0 run it one
  // after the other.
  if (version < PrefsStore::kSchemaVersion) {
    // Version 0 is a new, empty file.
    db->Exec(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
        "PRAGMA user_version=1;"
        "COMMIT;");
  }
  return db;
}

// Steps a statement once and leaves it ready for the next use, also when the step fails.
void Run(SqliteStatement& s) {
  // Step throws on failure, so the reset sits in a destructor. SQLite refuses to bind a statement
  // that was stepped and not reset, which would break the next save.
  struct ResetAfter {
    SqliteStatement& s;
    ~ResetAfter() { s.Reset(); }
  } reset{s};
  while (s.Step()) {
  }
}

// An int key's stored value, clamped to 32 bits; nullopt when it is no number at all. Anything
// but a 32-bit integer is warned about: the file was changed by hand or by a fault.
std::optional<std::int32_t> StoredInt(const SqliteStatement& s, const std::string& key) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min(), kMax = std::numeric_limits<std::int32_t>::max();
  const std::string text = s.ColumnText(2);
  const auto warn = [&](const std::string& readAs) {
    Debug::LogWarning("preference store: \"" + key + "\" holds \"" + text + "\", not a 32-bit integer; read as " +
                      readAs);
  };
  if (s.ColumnType(2) == SQLITE_INTEGER) {
    const std::int64_t v = s.ColumnInt(2);
    if (v >= kMin && v <= kMax) return static_cast<std::int32_t>(v);
    // Already known to be out of range, so the sign alone picks the limit: 3000000000 reads as
    // 2147483647.
    const std::int32_t clamped = v < 0 ? kMin : kMax;
    warn(std::to_string(clamped));
    return clamped;
  }
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, v);
  // The whole text must be a number: "12abc" stops before the end and counts as missing. "1e999"
  // passes this test, but leaves v at 0 until strtod below.
  if (text.empty() || ec == std::errc::invalid_argument || at != end || std::isnan(v)) {
    warn("missing");
    return std::nullopt;
  }
  // Past a double's range: strtod gives the infinity of its sign, or 0 for a tiny one.
  if (ec == std::errc::result_out_of_range) v = std::strtod(text.c_str(), nullptr);
  // The limits are tested before the cast, because casting a double outside the int range is
  // undefined. "2.9" gives 2, "-2.9" gives -2 and "1e10" gives 2147483647.
  const std::int32_t clamped =
      v <= kMin ? kMin : v >= kMax ? kMax : static_cast<std::int32_t>(std::trunc(v));
  warn(std::to_string(clamped));
  return clamped;
}

std::map<std::string, PrefValue, std::less<>> ReadValues(SqliteDb& db) {
  std::map<std::string, PrefValue, std::less<>> values;
  SqliteStatement s(db, "SELECT key, type, value FROM prefs");
  while (s.Step()) {
    std::string key = s.ColumnText(0);
    switch (s.ColumnInt(1)) {
      case kInt:
        if (const auto i = StoredInt(s, key)) values[key] = *i;
        break;
      case kFloat:
        values[key] = static_cast<float>(s.ColumnDouble(2));
        break;
      case kString:
        values[key] = s.ColumnText(2);
        break;
      default:
        // This code makes damaged() true, so when opening for saving one unknown type sets the
        // whole file aside rather than dropping a row.
        throw SqliteError("unknown value type for key \"" + key + "\"", SQLITE_CORRUPT);
    }
  }
  return values;
}
}  // namespace

// The open file with the statements a save needs, prepared once and reused. They name the prefs
// table, so they can be prepared only after OpenConfigured has created it; the member order
// ensures that.
struct PrefsStore::Connection {
  explicit Connection(const fs::path& file)
      : db(OpenConfigured(file)),
        begin(*db, "BEGIN IMMEDIATE"),
        commit(*db, "COMMIT"),
        clear(*db, "DELETE FROM prefs"),
        upsert(*db,
               "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
               "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"),
        remove(*db, "DELETE FROM prefs WHERE key = ?1") {}

  std::unique_ptr<SqliteDb> db;  // first, so that it closes after its statements
  SqliteStatement begin, commit, clear, upsert, remove;
};

// Takes over as current and remembers the store before it, which the destructor puts back; that
// earlier store must therefore outlive this one.
PrefsStore::PrefsStore() : previousCurrent_(current_) { current_ = this; }

PrefsStore::PrefsStore(fs::path file, Access access)
    : file_(std::move(file)), access_(access), previousCurrent_(current_) {
  current_ = this;
  Open();
}

// Changes still pending are dropped, as destruction does not save. A store that is no longer
// current leaves the pointer alone.
PrefsStore::~PrefsStore() {
  if (current_ == this) current_ = previousCurrent_;
}

PrefsStore* PrefsStore::Current() { return current_; }
void PrefsStore::MakeCurrent() { current_ = this; }

void PrefsStore::Open() {
  if (access_ == Access::kReadOnly) {
    LoadReadOnly();
    return;
  }
  std::string reason;
  bool damaged = false;
  try {
    connection_ = std::make_unique<Connection>(file_);
    values_ = ReadValues(*connection_->db);
    return;
  } catch (const SqliteError& e) {
    reason = e.what();
    damaged = e.damaged();
  } catch (const std::exception& e) {
    // Other errors, such as a filesystem_error from MakePrivateFile, leave damaged false, so the
    // file is not renamed.
    reason = e.what();
  }
  // ReadValues can fail with the connection already open, so it is closed before the file is read
  // again or renamed.
  connection_.reset();
  values_.clear();
  if (!damaged || !fs::exists(fs::symlink_status(file_))) {
    // Out of reach for now, not broken: the file stays for a later run, and its progress shows.
    const bool read = LoadReadOnly();
    Debug::LogError("preference store " + file_.string() + " cannot be used (" + reason + "); playing on " +
                    (read ? "with what it holds, " : "") + "without saving progress");
    return;
  }
  try {
    const fs::path aside = SetAside(file_);
    Debug::LogWarning("preference store " + file_.string() + " could not be read (" + reason + "); set aside as " +
                      aside.filename().string() + ", starting with defaults");
    connection_ = std::make_unique<Connection>(file_);
  } catch (const std::exception& e) {
    connection_.reset();
    Debug::LogError("preference store " + file_.string() + " could not be read (" + reason +
                    ") nor replaced (" + e.what() + "); playing on without saving progress");
  }
}

// Best effort, never writing: nothing of the file changes, and what cannot be read is not shown.
bool PrefsStore::LoadReadOnly() {
  try {
    if (!fs::exists(file_)) return false;
    RequireSqliteHeader(file_);
    SqliteDb db(file_.string(), SQLITE_OPEN_READONLY);
    sqlite3_busy_timeout(db.handle(), 2000);
    // Version 0 means the table has not been created yet, so there is nothing to read.
    if (SchemaVersion(db) == 0) return false;
    values_ = ReadValues(db);
    return true;
  } catch (const std::exception& e) {
    values_.clear();
    // When opened for saving, Open logs its own line with the first error, so this one would be a
    // second.
    if (access_ == Access::kReadOnly)
      Debug::LogWarning("preference store " + file_.string() + " cannot be read (" + e.what() + "); starting with defaults");
    return false;
  }
}

// The pointer is good until the key is deleted or the values are cleared; setting the key again
// changes the value it points to.
const PrefValue* PrefsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const PrefValue* v = Find(key);
  const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
  return i ? *i : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const PrefValue* v = Find(key);
  const auto* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const PrefValue* v = Find(key);
  const auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

// Only the last value per key stays pending, so ten sets of one key cost one row. The copy into
// values_ comes first because the next line moves the value away.
void PrefsStore::Set(std::string_view key, PrefValue value) {
  values_.insert_or_assign(std::string(key), value);
  pending_.insert_or_assign(std::string(key), std::move(value));
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// The deletion is recorded even when the cache lacks the key: an int row that was no number reads
// as missing but is still in the file.
void PrefsStore::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

// Earlier changes are dropped since the clear would wipe them anyway. Sets made afterwards go into
// pending_ and are written after the clear, so they survive it.
void PrefsStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  clearAll_ = true;
}

bool PrefsStore::Save() {
  if (batches_ > 0) {
    batchSaves_ = true;
    return connection_ || file_.empty();
  }
  return SaveNow();
}

bool PrefsStore::SaveNow() {
  if (!clearAll_ && pending_.empty()) return true;
  if (!connection_) {
    // An empty path marks a memory-only store: values_ already holds everything, so the changes
    // just need forgetting. A file store without a connection keeps them pending.
    if (!file_.empty()) return false;
    pending_.clear();
    clearAll_ = false;
    return true;
  }
  Connection& c = *connection_;
  try {
    // IMMEDIATE takes the write lock at once, so a busy file fails here, before any row is
    // touched.
    Run(c.begin);
    if (clearAll_) Run(c.clear);
    for (const auto& [key, value] : pending_) {
      if (!value) {
        c.remove.Bind(1, key);
        Run(c.remove);
        continue;
      }
      c.upsert.Bind(1, key);
      if (const auto* i = std::get_if<std::int32_t>(&*value)) {
        // The explicit 64-bit type picks the Bind overload; a plain int would be ambiguous between
        // the integer and double ones.
        c.upsert.Bind(2, std::int64_t{kInt});
        c.upsert.Bind(3, std::int64_t{*i});
      } else if (const auto* f = std::get_if<float>(&*value)) {
        c.upsert.Bind(2, std::int64_t{kFloat});
        c.upsert.Bind(3, double{*f});
      } else {
        c.upsert.Bind(2, std::int64_t{kString});
        c.upsert.Bind(3, std::get<std::string>(*value));
      }
      Run(c.upsert);
    }
    Run(c.commit);
  } catch (const SqliteError& e) {
    // A failed BEGIN opens no transaction, and SQLite ends one itself on some errors, so the
    // rollback runs only if one is still open. Left open, it would make the next BEGIN fail.
    if (!sqlite3_get_autocommit(c.db->handle())) sqlite3_exec(c.db->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    Debug::LogError(std::string("preference store: save failed, changes kept for the next save: ") + e.what());
    return false;
  }
  pending_.clear();
  clearAll_ = false;
  return true;
}

// Remembers how many exceptions are in flight now, so that the destructor reacts only to a new
// one. A batch made during unwinding sees 1 at both ends and still saves.
SaveBatch::SaveBatch(PrefsStore* store) : store_(store), exceptions_(std::uncaught_exceptions()) {
  if (store_) ++store_->batches_;
}

SaveBatch::~SaveBatch() {
  if (std::uncaught_exceptions() == exceptions_) {
    End();
  } else if (store_ && --store_->batches_ == 0) {
    store_->batchSaves_ = false;
  }
}

bool SaveBatch::End() {
  // Emptying store_ makes a second End, or the destructor after it, do nothing. With two nested
  // batches the inner one takes the count from 2 to 1 and returns true; the outer one reaches 0
  // and saves.
  PrefsStore* store = std::exchange(store_, nullptr);
  if (!store || --store->batches_ > 0 || !store->batchSaves_) return true;
  store->batchSaves_ = false;
  return store->SaveNow();
}

}  // namespace Engine
