/*
 * Puts a layer between SQLite and the system's file access that can refuse writes as if the disk
 * were full. Constructing a FaultyVfs registers a modified copy of the default VFS; files opened
 * through it get a wrapper whose method table forwards to the real file, with a check in front of
 * writes and truncations. The switch and the counter are globals shared by all open files, so two
 * instances at once would disturb each other.
 */
#include "tests/Faults/FaultyVfs.h"

#include <cstring>
#include <sqlite3.h>

namespace grell::testing {
namespace {

sqlite3_vfs* base = nullptr;
// SQLite keeps a pointer to a registered VFS, not a copy, so this has to outlive the registration.
sqlite3_vfs faulty{};
bool diskFull = false;
int failedWrites = 0;

// The wrapped file: our header first, the real file right after it in the same allocation.
// Each file keeps its own method tables: the database and its -wal file have different ones.
struct FaultyFile {
    sqlite3_file file;  // must come first: SQLite sees this
    const sqlite3_io_methods* real;
    sqlite3_io_methods mine;
    // The real file starts at the first byte after this header; the constructor enlarges szOsFile
    // to make room for it.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultyFile& Of(sqlite3_file* f) { return *reinterpret_cast<FaultyFile*>(f); }
const sqlite3_io_methods& RealMethods(sqlite3_file* f) { return *Of(f).real; }
sqlite3_file* Real(sqlite3_file* f) { return Of(f).Real(); }

int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // A refused write never reaches the real file, so what is already stored there stays as it
    // was.
    if (diskFull) {
        ++failedWrites;
        return SQLITE_FULL;
    }
    return RealMethods(f).xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    // Fails like a write but is not counted: FailedWrites covers refused xWrite calls only.
    if (diskFull) return SQLITE_FULL;
    return RealMethods(f).xTruncate(Real(f), size);
}
// Nothing of the wrapper needs freeing, since SQLite owns the memory that holds both parts.
int Close(sqlite3_file* f) { return RealMethods(f).xClose(Real(f)); }
int Read(sqlite3_file* f, void* d, int n, sqlite3_int64 o) { return RealMethods(f).xRead(Real(f), d, n, o); }
int Sync(sqlite3_file* f, int flags) { return RealMethods(f).xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealMethods(f).xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return RealMethods(f).xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return RealMethods(f).xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return RealMethods(f).xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return RealMethods(f).xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return RealMethods(f).xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return RealMethods(f).xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return RealMethods(f).xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return RealMethods(f).xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { RealMethods(f).xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return RealMethods(f).xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return RealMethods(f).xFetch(Real(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return RealMethods(f).xUnfetch(Real(f), o, p); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FaultyFile& wrapper = Of(file);
    // SQLite calls xClose only when pMethods is set, so a failed open must leave it null.
    wrapper.file.pMethods = nullptr;
    const int rc = base->xOpen(base, name, wrapper.Real(), flags, outFlags);
    // Tests the method table and not rc: an open can fail and still set it, and SQLite then
    // expects to close the file.
    if (wrapper.Real()->pMethods == nullptr) return rc;
    wrapper.real = wrapper.Real()->pMethods;
    sqlite3_io_methods& m = wrapper.mine;
    // Copying first keeps iVersion and the optional members that are not replaced below.
    m = *wrapper.real;
    m.xClose = Close;
    m.xRead = Read;
    m.xWrite = Write;
    m.xTruncate = Truncate;
    m.xSync = Sync;
    m.xFileSize = FileSize;
    m.xLock = Lock;
    m.xUnlock = Unlock;
    m.xCheckReservedLock = CheckReservedLock;
    m.xFileControl = FileControl;
    m.xSectorSize = SectorSize;
    m.xDeviceCharacteristics = DeviceCharacteristics;
    // Optional members stay null where the real file has none.
    if (m.iVersion >= 2 && m.xShmMap) {
        m.xShmMap = ShmMap;
        m.xShmLock = ShmLock;
        m.xShmBarrier = ShmBarrier;
        m.xShmUnmap = ShmUnmap;
    }
    if (m.iVersion >= 3 && m.xFetch) {
        m.xFetch = Fetch;
        m.xUnfetch = Unfetch;
    }
    wrapper.file.pMethods = &m;
    return rc;
}

}  // namespace

FaultyVfs::FaultyVfs() {
    base = sqlite3_vfs_find(nullptr);
    // The copy carries over every other function and pAppData, so deleting or looking up files
    // works as in the base VFS.
    faulty = *base;
    faulty.zName = "grell-faulty";
    faulty.szOsFile = static_cast<int>(sizeof(FaultyFile)) + base->szOsFile;
    faulty.xOpen = Open;
    // Clears what an earlier instance in the same process left behind.
    diskFull = false;
    failedWrites = 0;
    sqlite3_vfs_register(&faulty, 1);
}

FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&faulty);
    // Registering a VFS that is already known just makes it the default again.
    sqlite3_vfs_register(base, 1);
}

void FaultyVfs::SetDiskFull(bool full) { diskFull = full; }
int FaultyVfs::FailedWrites() const { return failedWrites; }

}  // namespace grell::testing
