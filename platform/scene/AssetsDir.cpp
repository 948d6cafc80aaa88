/*
 * Picks the assets folder from the first source that applies: the command line, the environment,
 * then places around the executable. A folder named by either of the first two but missing throws
 * instead of falling through to the next source.
 */
#include "platform/scene/AssetsDir.h"

#include <cstdlib>
#include <stdexcept>

namespace Engine {

namespace fs = std::filesystem;

namespace {

bool IsDir(const fs::path& p) {
  // With an error_code the check does not throw, so a path that cannot be examined counts as no
  // folder.
  std::error_code ec;
  return fs::is_directory(p, ec);
}

fs::path Given(const std::string& dir, const char* what) {
  if (!IsDir(dir)) throw std::runtime_error(std::string(what) + " names no folder: '" + dir + "'");
  return fs::absolute(dir);
}

}  // namespace

fs::path FindAssetsDir(const AssetsSearch& search) {
  if (!search.commandLine.empty()) return Given(search.commandLine, "--assets");
  if (!search.environment.empty()) return Given(search.environment, "BALTRIX_ASSETS");
  std::string tried;
  if (!search.executable.empty()) {
    fs::path dir = search.executable.parent_path();
    // Tries the executable's folder and up to three above it: for /a/b/c/d/game, that is /a/b/c/d,
    // /a/b/c, /a/b and /a.
    for (int up = 0; up <= 3 && !dir.empty(); ++up, dir = dir.parent_path()) {
      if (IsDir(dir / "assets")) return dir / "assets";
      tried += ' ';
      tried += (dir / "assets").string();
      if (dir == dir.parent_path()) break;
    }
    const fs::path installed = search.executable.parent_path().parent_path() / "share" / "baltrix" / "assets";
    if (IsDir(installed)) return installed;
    tried += ' ';
    tried += installed.string();
  }
  throw std::runtime_error("no assets folder found (give --assets DIR or set BALTRIX_ASSETS; tried:" + tried + ")");
}

fs::path FindAssetsDir(std::string_view commandLine) {
  AssetsSearch search;
  search.commandLine = std::string(commandLine);
  if (const char* env = std::getenv("BALTRIX_ASSETS")) search.environment = env;
  std::error_code ec;
  // On failure this gives an empty path, and the search around the executable is skipped.
  search.executable = fs::read_symlink("/proc/self/exe", ec);
  return FindAssetsDir(search);
}

}  // namespace Engine
