#pragma once
// One copy of the game saves into a data folder at a time: an exclusive lock (flock) on
// "baltrix.lock" in the folder, held while this object lives; the system lets it go when the
// process ends, by a crash too. Only a lock held by another process counts: a folder where no
// lock can be taken (read-only, a file system without locks) is left to the stores' own checks.
#include <filesystem>

namespace Engine {

class DataDirLock {
 public:
  static constexpr const char* kFileName = "baltrix.lock";

  explicit DataDirLock(const std::filesystem::path& dir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  // Another copy of the game holds the folder.
  bool heldElsewhere() const { return heldElsewhere_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
};

}  // namespace Engine
