/*
 * Takes the folder's lock without waiting and keeps the descriptor open as long as the lock is
 * wanted.
 */
#include "platform/os/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {

DataDirLock::DataDirLock(const std::filesystem::path& dir) {
  fd_ = ::open((dir / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  // Read before close, which may overwrite errno.
  heldElsewhere_ = errno == EWOULDBLOCK;
  ::close(fd_);
  fd_ = -1;
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace Engine
