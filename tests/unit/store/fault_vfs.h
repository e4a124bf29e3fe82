/*
 * Copies the system's default VFS, replaces its open call and registers the copy as the new
 * default. Each file opened through it is a small wrapper with the system's own file object right
 * behind it, and one method table passes calls on to that object, except that mapping shared
 * memory fails while the flag is set. The flag and the pointer to the system's VFS are shared by
 * the whole process, so only one guard may exist at a time. Connections opened under a guard must
 * be closed before it ends.
 */
#pragma once
// An SQLite VFS over the system's own that can make chosen calls fail, so a test shows what a
// full disk or a failing card does to the store without needing either.
#include <sqlite3.h>

#include <atomic>

namespace pz::test {

class FaultVfs {
 public:
  // What fails while set: mapping the -shm file (as when the disk is too full to grow it).
  static inline std::atomic<bool> failShm{false};

  // Makes the fault VFS the default for every connection opened until the returned guard ends.
  class Installed {
   public:
    Installed() {
      base_ = sqlite3_vfs_find(nullptr);
      vfs_ = make(base_);
      sqlite3_vfs_register(&vfs_, 1);
    }
    // Clears the flag so that the fault cannot leak into the next test, then makes the system's
    // VFS the default again before the copy is taken out.
    ~Installed() {
      failShm = false;
      sqlite3_vfs_register(base_, 1);
      sqlite3_vfs_unregister(&vfs_);
    }
    // SQLite keeps the address of vfs_ while it is registered, so the guard must stay where it was
    // built.
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

   private:
    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
  };

 private:
  // The base has to be the first member, because SQLite only knows the sqlite3_file pointer and
  // the methods cast it back to File.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };
  static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static inline sqlite3_vfs* base = nullptr;

  static sqlite3_vfs make(sqlite3_vfs* from) {
    base = from;
    sqlite3_vfs v = *from;
    v.zName = "pz-fault";
    v.pNext = nullptr;
    // SQLite allocates this many bytes for each file, so the size has to cover the wrapper and the
    // system's object behind it: 16 and 120 bytes would ask for 136.
    v.szOsFile = int(sizeof(File)) + from->szOsFile;
    v.xOpen = open;
    return v;
  }

  static int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = base->xOpen(base, name, file->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. Copying the real
    // file's state means a file is closed exactly when the system expects it.
    file->base.pMethods = file->real->pMethods ? &methods : nullptr;
    return rc;
  }

  static int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
    if (failShm) return SQLITE_IOERR_SHMSIZE;
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, p);
  }

  // The entries must keep the order of sqlite3_io_methods. Version 3 lets SQLite use the
  // shared-memory and fetch entries, so the real file has to provide them too.
  static inline const sqlite3_io_methods methods = {
      3,
      [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
      [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        return real(f)->pMethods->xRead(real(f), b, n, o);
      },
      [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        return real(f)->pMethods->xWrite(real(f), b, n, o);
      },
      [](sqlite3_file* f, sqlite3_int64 n) { return real(f)->pMethods->xTruncate(real(f), n); },
      [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
      [](sqlite3_file* f, sqlite3_int64* n) { return real(f)->pMethods->xFileSize(real(f), n); },
      [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); },
      [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); },
      [](sqlite3_file* f, int* out) {
        return real(f)->pMethods->xCheckReservedLock(real(f), out);
      },
      [](sqlite3_file* f, int op, void* arg) {
        return real(f)->pMethods->xFileControl(real(f), op, arg);
      },
      [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
      [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
      shmMap,
      [](sqlite3_file* f, int o, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), o, n, flags);
      },
      [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
      [](sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); },
      [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
        return real(f)->pMethods->xFetch(real(f), o, n, p);
      },
      [](sqlite3_file* f, sqlite3_int64 o, void* p) {
        return real(f)->pMethods->xUnfetch(real(f), o, p);
      },
  };
};

}  // namespace pz::test
