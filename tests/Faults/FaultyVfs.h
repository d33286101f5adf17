#pragma once
// A fault seam under SQLite: a VFS over the system's default one that, while installed as the
// default, can make every write report a full disk. The store under test opens its file as usual
// and meets the fault where a real disk would put it. One at a time; test code only.

namespace grell::testing {

class FaultyVfs {
public:
    FaultyVfs();   // installs itself as SQLite's default VFS
    ~FaultyVfs();  // puts the previous default back
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // While set, writes and growth fail with SQLITE_FULL.
    void SetDiskFull(bool full);
    int FailedWrites() const;
};

}  // namespace grell::testing
