/*
 * Makes a store file private, checks its first bytes and moves a damaged one out of the way.
 * Opening for saving runs the first two before SQLite opens the file, and SetAside only once the
 * connection is closed.
 */
#include "platform/prefs/StoreFile.h"

#include "platform/prefs/Sqlite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {
[[noreturn]] void ThrowErrno(const char* what, const fs::path& p) {
  throw fs::filesystem_error(what, p, std::error_code(errno, std::generic_category()));
}

std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%S", &local);
  return buf;
}
}  // namespace

void MakePrivateFile(const fs::path& file) {
  if (file.has_parent_path() && !fs::exists(file.parent_path())) {
    fs::create_directories(file.parent_path());
    fs::permissions(file.parent_path(), fs::perms::owner_all, fs::perm_options::replace);
  }
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // O_NOFOLLOW reports a symbolic link as ELOOP, which counts as success here.
  if (fd < 0 && errno == ELOOP) return;
  if (fd < 0) ThrowErrno("cannot create", file);
  // The mode given to open applies only to a new file, so an existing one is narrowed here.
  const int rc = ::fchmod(fd, 0600);
  ::close(fd);
  if (rc != 0) ThrowErrno("cannot make private", file);
}

void RequireSqliteHeader(const fs::path& file) {
  static constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  std::ifstream in(file, std::ios::binary);
  char start[sizeof kHeader] = {};
  in.read(start, sizeof start);
  // An empty file reads 0 bytes and passes as new; a 5-byte one is padded with zeros and fails.
  if (in.gcount() > 0 && std::memcmp(start, kHeader, sizeof kHeader) != 0)
    throw SqliteError("file is not a database (no SQLite header)", SQLITE_NOTADB);
}

fs::path SetAside(const fs::path& file) {
  const std::string base = file.string() + ".damaged-" + LocalStamp();
  fs::path target = base;
  // A name taken within the same second gets "-2", then "-3"; rename would otherwise replace the
  // earlier file.
  for (int n = 2; fs::exists(fs::symlink_status(target)); ++n) target = base + "-" + std::to_string(n);
  fs::rename(file, target);
  // SQLite finds the log by the database's name, so one left behind would be taken for the fresh
  // store's.
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path side = file.string() + suffix;
    if (fs::exists(fs::symlink_status(side))) fs::rename(side, target.string() + suffix);
  }
  return target;
}

}  // namespace Engine
