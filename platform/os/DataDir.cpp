#include "platform/os/DataDir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

fs::path FindDataDir(const DataDirSearch& search) {
  if (!search.commandLine.empty()) return search.commandLine;
  // A relative XDG_DATA_HOME is invalid and is to be ignored.
  if (fs::path xdg = search.xdgDataHome; xdg.is_absolute()) return xdg / "baltrix";
  if (!search.home.empty()) return fs::path(search.home) / ".local" / "share" / "baltrix";
  throw std::runtime_error("no data folder: HOME is not set (give one with --data-dir DIR)");
}

fs::path FindDataDir(std::string_view commandLine) {
  auto env = [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "");
  };
  return FindDataDir({std::string(commandLine), env("XDG_DATA_HOME"), env("HOME")});
}

void PrepareDataDir(const fs::path& dir) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return;
  if (fs::exists(dir, ec)) throw std::runtime_error("data folder " + dir.string() + " is not a folder");
  fs::create_directories(dir, ec);
  if (!ec) fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (ec) throw std::runtime_error("cannot create data folder " + dir.string() + ": " + ec.message());
}

}  // namespace Engine
