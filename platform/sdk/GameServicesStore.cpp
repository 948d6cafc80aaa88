/*
 * Keeps the local player's sign-in time, achievement progress and scores in an SQLite database.
 * Each operation reaches it through Db(), which falls back to an in-memory database when Open has
 * not supplied a file. Authenticate must succeed before progress or scores are accepted, while the
 * Load methods work without it. Sign-ins and shown screens are also passed to the screenOpened
 * callback.
 */
#include "platform/sdk/GameServicesStore.h"

#include "platform/core/Log.h"
#include "platform/os/Clock.h"
#include "platform/prefs/Sqlite.h"
#include "platform/prefs/StoreFile.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {

void CreateSchema(SqliteDb& db) {
  const std::string version = db.QueryText("PRAGMA user_version");
  if (version == std::to_string(GameServicesStore::SchemaVersion)) return;
  if (version != "0") throw SqliteError("unknown schema version " + version, SQLITE_MISMATCH);
  db.Exec(
      "BEGIN;"
      "CREATE TABLE player(id TEXT PRIMARY KEY, last_played TEXT NOT NULL);"
      "CREATE TABLE achievement(id TEXT PRIMARY KEY, percent REAL NOT NULL);"
      "CREATE TABLE score(board TEXT NOT NULL, player TEXT NOT NULL, value INTEGER NOT NULL, at TEXT NOT NULL);"
      "PRAGMA user_version = 1;"
      "COMMIT;");
}

std::unique_ptr<SqliteDb> OpenDb(const std::filesystem::path& path) {
  // An in-memory database has no file whose header could be checked.
  if (path != ":memory:") RequireSqliteHeader(path);
  auto db = std::make_unique<SqliteDb>(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (const std::string check = db->QueryText("PRAGMA quick_check"); check != "ok")
    throw SqliteError("integrity check: " + check, SQLITE_CORRUPT);
  CreateSchema(*db);
  return db;
}

}  // namespace

GameServicesStore::GameServicesStore(World&) {}
// Defined here because the header only declares SqliteDb, and destroying the unique_ptr needs the
// complete type.
GameServicesStore::~GameServicesStore() = default;

// A damaged file is set aside as the profile's is, so that a fresh one saves again; any other
// failure leaves it for a later run.
void GameServicesStore::Open(const std::filesystem::path& file) {
  std::string reason;
  try {
    db_ = OpenDb(file);
    return;
  } catch (const SqliteError& e) {
    reason = e.what();
    if (e.damaged()) try {
        const std::filesystem::path aside = SetAside(file);
        db_ = OpenDb(file);
        Debug::LogWarning("Game services file " + file.string() + " could not be read (" + reason + "); set aside as " +
                          aside.filename().string() + ", achievements and scores start anew");
        return;
      } catch (const std::exception& again) {
        reason += std::string("; nor replaced: ") + again.what();
      }
  }
  // With no database held, the next call to Db() opens one in memory, so callers go on working.
  db_.reset();
  Debug::LogWarning("Game services file " + file.string() + " cannot be used (" + reason +
                    "); achievements and scores are kept for this run only");
}

SqliteDb& GameServicesStore::Db() {
  if (!db_) db_ = OpenDb(":memory:");
  return *db_;
}

bool GameServicesStore::Authenticate() {
  if (!allowSignIn) return false;
  const DateTime now = Clock::Now();
  SqliteStatement read(Db(), "SELECT last_played FROM player WHERE id = ?");
  read.Bind(1, std::string_view(LocalUserID));
  // Cleared before the read, so a first sign-in or an unreadable stored time leaves it empty. Days
  // are full 24-hour spans, not calendar dates: 36 hours give 1.
  daysSinceLastPlayed_.reset();
  if (read.Step()) {
    if (auto last = Clock::ParseIso(read.ColumnText(0)))
      daysSinceLastPlayed_ = static_cast<int>(std::chrono::floor<std::chrono::days>(now - *last).count());
  }
  // Must follow the read above, since it overwrites the time of the previous sign-in with the
  // present one.
  SqliteStatement write(Db(), "INSERT INTO player(id, last_played) VALUES(?, ?) "
                              "ON CONFLICT(id) DO UPDATE SET last_played = excluded.last_played");
  write.Bind(1, std::string_view(LocalUserID));
  write.Bind(2, std::string_view(Clock::ToIso(now)));
  write.Step();
  authenticated_ = true;
  if (screenOpened) screenOpened("signin");
  return true;
}

bool GameServicesStore::ReportProgress(std::string_view id, double percent) {
  // Checked before the clamp further down, which would let a NaN through.
  if (!authenticated_ || id.empty() || !std::isfinite(percent)) return false;
  // In the update, percent is the stored value and excluded.percent the new one, so progress never
  // falls: 40 reported after 60 leaves 60, and 130 is stored as 100.
  SqliteStatement s(Db(), "INSERT INTO achievement(id, percent) VALUES(?, ?) "
                          "ON CONFLICT(id) DO UPDATE SET percent = max(percent, excluded.percent)");
  s.Bind(1, id);
  s.Bind(2, std::clamp(percent, 0.0, 100.0));
  s.Step();
  return true;
}

bool GameServicesStore::ReportScore(std::string_view board, std::int64_t score) {
  if (!authenticated_ || board.empty()) return false;
  // Each report adds a row, even for a score equal to an earlier one.
  SqliteStatement s(Db(), "INSERT INTO score(board, player, value, at) VALUES(?, ?, ?, ?)");
  s.Bind(1, board);
  s.Bind(2, std::string_view(LocalUserID));
  s.Bind(3, score);
  s.Bind(4, std::string_view(Clock::ToIso(Clock::Now())));
  s.Step();
  return true;
}

std::vector<GameAchievement> GameServicesStore::LoadAchievements() {
  std::vector<GameAchievement> out;
  SqliteStatement s(Db(), "SELECT id, percent FROM achievement ORDER BY id");
  while (s.Step()) out.push_back({s.ColumnText(0), s.ColumnDouble(1)});
  return out;
}

std::vector<GameScore> GameServicesStore::LoadScores(std::string_view board) {
  std::vector<GameScore> out;
  // Equal scores are ordered by rowid, the earlier report first.
  SqliteStatement s(Db(), "SELECT player, value, at FROM score WHERE board = ? ORDER BY value DESC, rowid");
  s.Bind(1, board);
  while (s.Step()) out.push_back({s.ColumnText(0), s.ColumnInt(1), s.ColumnText(2)});
  return out;
}

std::vector<std::string> GameServicesStore::LoadBoards() {
  std::vector<std::string> out;
  SqliteStatement s(Db(), "SELECT DISTINCT board FROM score ORDER BY board");
  while (s.Step()) out.emplace_back(s.ColumnText(0));
  return out;
}

void GameServicesStore::ShowScreen(std::string_view which) {
  screensShown.emplace_back(which);
  if (screenOpened) screenOpened(which);
}

}  // namespace Engine
