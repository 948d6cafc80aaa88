/*
 * Chooses the folders for data and state, creates them, and carries old files over. Both lookups
 * share one search and differ only in the XDG variable and the fallback under the home folder.
 * Taking the search values as a struct lets a caller supply them without touching the environment.
 */
#include "platform/os/DataDir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The --data-dir folder, else XDG_name_HOME/baltrix, else HOME/homeRelative/baltrix.
fs::path Find(const DataDirSearch& search, const std::string& xdgHome, const char* homeRelative) {
  // The given folder is used as it is, with no "baltrix" appended, which is why data and state
  // then share it.
  if (!search.commandLine.empty()) return search.commandLine;
  // A relative XDG_*_HOME is invalid and is to be ignored.
  if (fs::path xdg = xdgHome; xdg.is_absolute()) return xdg / "baltrix";
  if (!search.home.empty()) return fs::path(search.home) / homeRelative / "baltrix";
  throw std::runtime_error("no data folder: HOME is not set (give one with --data-dir DIR)");
}

DataDirSearch ProcessSearch(std::string_view commandLine) {
  auto env = [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  };
  return {std::string(commandLine), env("XDG_DATA_HOME"), env("HOME"), env("XDG_STATE_HOME")};
}

}  // namespace

fs::path FindDataDir(const DataDirSearch& search) { return Find(search, search.xdgDataHome, ".local/share"); }

fs::path FindDataDir(std::string_view commandLine) { return FindDataDir(ProcessSearch(commandLine)); }

fs::path FindStateDir(const DataDirSearch& search) { return Find(search, search.xdgStateHome, ".local/state"); }

fs::path FindStateDir(std::string_view commandLine) { return FindStateDir(ProcessSearch(commandLine)); }

void PrepareDataDir(const fs::path& dir, std::string_view what) {
  std::error_code ec;
  // A folder already there keeps the permissions it has.
  if (fs::is_directory(dir, ec)) return;
  if (fs::exists(dir, ec)) throw std::runtime_error(std::string(what) + " " + dir.string() + " is not a folder");
  fs::create_directories(dir, ec);
  // Only the last folder is narrowed to its owner; parents created on the way keep the default
  // mode.
  if (!ec) fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (ec) throw std::runtime_error("cannot create " + std::string(what) + " " + dir.string() + ": " + ec.message());
}

bool MoveOnce(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // Having nothing to move counts as success, so this can be called on every start.
  if (from == to || fs::exists(to, ec) || !fs::exists(from, ec)) return true;
  fs::rename(from, to, ec);
  if (!ec) return true;
  // Another file system: a copy, and the old file goes only once the copy is whole.
  if (!fs::copy_file(from, to, ec)) {
    // A partial copy left here would pass for the finished move on the next call, and the old file
    // would be ignored.
    fs::remove(to, ec);
    return false;
  }
  fs::remove(from, ec);
  return true;
}

}  // namespace Engine
