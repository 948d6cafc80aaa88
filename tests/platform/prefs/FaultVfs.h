#pragma once
// A test's SQLite file layer over the ordinary one, the default while it lives (one at a time):
// it can fail reads with an I/O error, lack the shared memory that write-ahead logging needs,
// refuse to open a database or open it read-only (as a file the player cannot write), and end
// the process at the n-th file sync, as a crash at a durable write would.
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

class FaultVfs {
 public:
  struct Plan {
    bool failReads = false;       // reads of a main database: SQLITE_IOERR_READ
    bool failWrites = false;      // every write: SQLITE_IOERR_WRITE (a full or failing disk)
    bool noSharedMemory = false;  // write-ahead logging cannot be set up
    bool cannotOpen = false;      // opening a main database: SQLITE_CANTOPEN (permission denied)
    bool readOnly = false;        // main databases open read-only, as a write-protected file does
    int exitAtSync = 0;           // _exit(kCrashExit) in place of the n-th sync; 0: never
  };
  static constexpr int kCrashExit = 77;

  explicit FaultVfs(Plan plan) : plan_(plan) {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "baltrix-fault";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    active_ = this;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    active_ = nullptr;
  }
  // The faults may change while it lives.
  Plan& plan() { return plan_; }
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

 private:
  struct File {
    sqlite3_file base;
    sqlite3_io_methods methods;  // the real file's, with the faults put in
    bool mainDb;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static File& Of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
  static const sqlite3_io_methods& Real(sqlite3_file* f) { return *Of(f).real()->pMethods; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    FaultVfs& self = *static_cast<FaultVfs*>(vfs->pAppData);
    File& file = Of(f);
    file.mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    f->pMethods = nullptr;
    if (file.mainDb && self.plan_.cannotOpen) return SQLITE_CANTOPEN;
    if (file.mainDb && self.plan_.readOnly) flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = self.real_->xOpen(self.real_, name, file.real(), flags, outFlags);
    if (rc != SQLITE_OK || !file.real()->pMethods) return rc;
    file.methods = *file.real()->pMethods;
    if (self.plan_.noSharedMemory) file.methods.iVersion = 1;
    file.methods.xClose = [](sqlite3_file* f) { return Real(f).xClose(Of(f).real()); };
    file.methods.xRead = [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
      if (Of(f).mainDb && active_->plan_.failReads) return SQLITE_IOERR_READ;
      return Real(f).xRead(Of(f).real(), buf, n, at);
    };
    file.methods.xWrite = [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
      if (active_->plan_.failWrites) return SQLITE_IOERR_WRITE;
      return Real(f).xWrite(Of(f).real(), buf, n, at);
    };
    file.methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return Real(f).xTruncate(Of(f).real(), size); };
    file.methods.xSync = [](sqlite3_file* f, int flags) {
      if (++active_->syncs_ == active_->plan_.exitAtSync) _exit(kCrashExit);
      return Real(f).xSync(Of(f).real(), flags);
    };
    file.methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f).xFileSize(Of(f).real(), size); };
    file.methods.xLock = [](sqlite3_file* f, int level) { return Real(f).xLock(Of(f).real(), level); };
    file.methods.xUnlock = [](sqlite3_file* f, int level) { return Real(f).xUnlock(Of(f).real(), level); };
    file.methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Real(f).xCheckReservedLock(Of(f).real(), out);
    };
    file.methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return Real(f).xFileControl(Of(f).real(), op, arg);
    };
    file.methods.xSectorSize = [](sqlite3_file* f) { return Real(f).xSectorSize(Of(f).real()); };
    file.methods.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f).xDeviceCharacteristics(Of(f).real()); };
    file.methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
      return Real(f).xShmMap(Of(f).real(), region, size, extend, out);
    };
    file.methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return Real(f).xShmLock(Of(f).real(), offset, n, flags);
    };
    file.methods.xShmBarrier = [](sqlite3_file* f) { Real(f).xShmBarrier(Of(f).real()); };
    file.methods.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return Real(f).xShmUnmap(Of(f).real(), deleteFlag); };
    file.methods.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
      return Real(f).xFetch(Of(f).real(), at, n, out);
    };
    file.methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f).xUnfetch(Of(f).real(), at, p); };
    f->pMethods = &file.methods;
    return SQLITE_OK;
  }

  Plan plan_;
  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  int syncs_ = 0;
  inline static FaultVfs* active_ = nullptr;
};
