#pragma once
// File chores around a store file: making it private to the player, and setting a damaged one
// aside (with its write-ahead log and index) so that nothing is deleted and a fresh store can
// take its place. Failures throw (std::filesystem::filesystem_error, SqliteError).
#include <filesystem>

namespace Engine {

// Creates the file (and its folder, 0700) with mode 0600 when missing; narrows an existing one
// to 0600. A symbolic link is the player's own arrangement: it is not followed, and its target
// keeps its mode.
void MakePrivateFile(const std::filesystem::path& file);

// Throws SqliteError (SQLITE_NOTADB) when FILE has contents that do not begin with SQLite's
// header: SQLite itself would take a zero-filled file for a new, empty one.
void RequireSqliteHeader(const std::filesystem::path& file);

// Renames FILE to FILE.damaged-YYYYMMDDTHHMMSS (a counter added when that name is taken), and
// FILE-wal / FILE-shm beside it the same way. Returns the new name of FILE.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace Engine
