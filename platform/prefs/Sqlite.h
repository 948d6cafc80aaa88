#pragma once
// Thin owners of an SQLite connection and its prepared statements. Every failure throws
// SqliteError with SQLite's own message; callers decide what a failure means for their data.
// Statements must be destroyed before the connection they were prepared on.
#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

struct SqliteError : std::runtime_error {
  SqliteError(const std::string& message, int code) : std::runtime_error(message), code(code) {}
  int code;  // SQLite's primary result code (SQLITE_BUSY, SQLITE_CORRUPT, ...)
  // The file's contents are broken, as opposed to the file being out of reach for now (busy,
  // read-only, a full disk, an I/O error): only such a file may be set aside.
  bool damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
};

class SqliteDb {
 public:
  SqliteDb(const std::string& path, int openFlags);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  void Exec(const char* sql);
  // The first column of the first row, as text ("" when there is no row).
  std::string QueryText(const char* sql);
  sqlite3* handle() const { return db_; }
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(SqliteDb& db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1, as in SQL.
  void Bind(int index, std::int64_t value);
  void Bind(int index, double value);
  void Bind(int index, std::string_view text);
  // True while there is a row to read; false when done. Runs a statement without rows too.
  bool Step();
  // Ready to run again, parameters cleared.
  void Reset();

  int ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string ColumnText(int column) const;

 private:
  SqliteDb& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace Engine
