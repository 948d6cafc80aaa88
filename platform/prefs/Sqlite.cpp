/*
 * Turns failures of SQLite's C calls into SqliteError, after the open through SqliteDb::Fail. A
 * statement is prepared, bound, stepped until no row is left, and reset before its next run.
 */
#include "platform/prefs/Sqlite.h"

namespace Engine {

SqliteDb::SqliteDb(const std::string& path, int openFlags) {
  const int rc = sqlite3_open_v2(path.c_str(), &db_, openFlags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually gives a handle even when opening fails. It holds the message, copied before
    // the close, and must be closed here because the destructor does not run when a constructor
    // throws.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError("cannot open: " + message, rc & 0xff);
  }
  sqlite3_extended_result_codes(db_, 1);
}

SqliteDb::~SqliteDb() { sqlite3_close(db_); }

void SqliteDb::Fail(std::string_view what) const {
  // The low byte of an extended code is the primary one that damaged() compares: 266
  // (SQLITE_IOERR_READ) becomes 10 (SQLITE_IOERR).
  throw SqliteError(std::string(what) + ": " + sqlite3_errmsg(db_), sqlite3_errcode(db_) & 0xff);
}

void SqliteDb::Exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
}

std::string SqliteDb::QueryText(const char* sql) {
  SqliteStatement s(*this, sql);
  return s.Step() ? s.ColumnText(0) : std::string();
}

SqliteStatement::SqliteStatement(SqliteDb& db, const char* sql) : db_(db) {
  if (sqlite3_prepare_v2(db.handle(), sql, -1, &stmt_, nullptr) != SQLITE_OK) db.Fail(sql);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) db_.Fail("bind");
}

void SqliteStatement::Bind(int index, double value) {
  if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) db_.Fail("bind");
}

void SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before the step.
  if (sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
    db_.Fail("bind");
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  db_.Fail(sqlite3_sql(stmt_));
}

void SqliteStatement::Reset() {
  // The result only repeats the error of the last step, which Step has already thrown.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }
std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }

std::string SqliteStatement::ColumnText(int column) const {
  // Fetched before the byte count, since this call may convert the value to text. The explicit
  // length keeps embedded zeros.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

}  // namespace Engine
