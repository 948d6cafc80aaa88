#pragma once
// File chores around a store file: making it private to the player, and setting a damaged one
// aside (with its write-ahead log and index) so that nothing is deleted and a fresh store can
// take its place. Both throw std::filesystem::filesystem_error / std::runtime_error on failure.
#include <filesystem>

namespace Engine {

// Creates the file (and its folder, 0700) with mode 0600 when missing; narrows an existing one
// to 0600.
void MakePrivateFile(const std::filesystem::path& file);

// Renames FILE to FILE.damaged-YYYYMMDDTHHMMSS (a counter added when that name is taken), and
// FILE-wal / FILE-shm beside it the same way. Returns the new name of FILE.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace Engine
