#include "platform/prefs/PrefsStore.h"

#include "platform/core/CurrentStack.h"
#include "platform/core/Log.h"
#include "platform/prefs/Sqlite.h"
#include "platform/prefs/StoreFile.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
// Stored type codes; a row with any other code means the file is not what this game wrote.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

// Failures that say nothing about the file's contents: it is left alone for a later run.
// kNewerSchema stands for a file written by a newer version of the game.
constexpr int kNewerSchema = -1;
bool LeaveFileAlone(int code) {
  switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case kNewerSchema:
      return true;
    default:
      return false;
  }
}

std::unique_ptr<SqliteDb> OpenConfigured(const fs::path& file) {
  MakePrivateFile(file);
  auto db = std::make_unique<SqliteDb>(file.string(), SQLITE_OPEN_READWRITE);
  sqlite3_busy_timeout(db->handle(), 2000);
  if (const std::string check = db->QueryText("PRAGMA quick_check"); check != "ok")
    throw SqliteError("integrity check: " + check, SQLITE_CORRUPT);
  // Checked before anything is written, so that a newer game's file stays exactly as it was.
  const int version = std::stoi(db->QueryText("PRAGMA user_version"));
  if (version > PrefsStore::kSchemaVersion)
    throw SqliteError("written by a newer version of the game (schema " + std::to_string(version) + ")", kNewerSchema);
  if (db->QueryText("PRAGMA journal_mode=WAL") != "wal") throw SqliteError("cannot use write-ahead logging", SQLITE_IOERR);
  db->Exec("PRAGMA synchronous=FULL");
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
  struct ResetAfter {
    SqliteStatement& s;
    ~ResetAfter() { s.Reset(); }
  } reset{s};
  while (s.Step()) {
  }
}
}  // namespace

struct PrefsStore::Connection {
  explicit Connection(const fs::path& file)
      : db(OpenConfigured(file)),
        begin(*db, "BEGIN IMMEDIATE"),
        commit(*db, "COMMIT"),
        clear(*db, "DELETE FROM prefs"),
        upsert(*db,
               "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
               "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"),
        remove(*db, "DELETE FROM prefs WHERE key = ?1"),
        select(*db, "SELECT key, type, value FROM prefs") {}

  std::unique_ptr<SqliteDb> db;  // first, so that it closes after its statements
  SqliteStatement begin, commit, clear, upsert, remove, select;
};

PrefsStore::PrefsStore() { MakeCurrent(); }

PrefsStore::PrefsStore(fs::path file) : file_(std::move(file)) {
  MakeCurrent();
  Open();
}

PrefsStore::~PrefsStore() { CurrentStack<PrefsStore>::Remove(this); }

PrefsStore* PrefsStore::Current() { return CurrentStack<PrefsStore>::Top(); }
void PrefsStore::MakeCurrent() { CurrentStack<PrefsStore>::Raise(this); }

void PrefsStore::Open() {
  std::string reason;
  int code = SQLITE_ERROR;
  try {
    connection_ = std::make_unique<Connection>(file_);
    Load();
    return;
  } catch (const SqliteError& e) {
    reason = e.what();
    code = e.code;
  } catch (const std::exception& e) {
    reason = e.what();
  }
  connection_.reset();
  values_.clear();
  const bool exists = fs::exists(fs::symlink_status(file_));
  if (!exists || LeaveFileAlone(code)) {
    Debug::LogError("preference store " + file_.string() + " cannot be used (" + reason +
                    "); playing on without saving progress");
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

void PrefsStore::Load() {
  SqliteStatement& s = connection_->select;
  while (s.Step()) {
    std::string key = s.ColumnText(0);
    switch (s.ColumnInt(1)) {
      case kInt:
        values_[key] = static_cast<std::int32_t>(s.ColumnInt(2));
        break;
      case kFloat:
        values_[key] = static_cast<float>(s.ColumnDouble(2));
        break;
      case kString:
        values_[key] = s.ColumnText(2);
        break;
      default:
        s.Reset();
        throw SqliteError("unknown value type for key \"" + key + "\"", SQLITE_CORRUPT);
    }
  }
  s.Reset();
}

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

void PrefsStore::Set(std::string_view key, PrefValue value) {
  values_.insert_or_assign(std::string(key), value);
  pending_.insert_or_assign(std::string(key), std::move(value));
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PrefsStore::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PrefsStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  clearAll_ = true;
}

bool PrefsStore::Save() {
  if (!clearAll_ && pending_.empty()) return true;
  if (!connection_) {
    if (!file_.empty()) return false;
    pending_.clear();
    clearAll_ = false;
    return true;
  }
  Connection& c = *connection_;
  try {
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
    if (!sqlite3_get_autocommit(c.db->handle())) sqlite3_exec(c.db->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    Debug::LogError(std::string("preference store: save failed, changes kept for the next save: ") + e.what());
    return false;
  }
  pending_.clear();
  clearAll_ = false;
  return true;
}

}  // namespace Engine
