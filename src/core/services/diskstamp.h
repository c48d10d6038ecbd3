#pragma once
// What a file on the disk was when the program last read or wrote it: enough to tell that
// another program (or another copy of this one) has written it since.

#include <QString>

#include <cstdint>

namespace hrx {

struct DiskStamp {
    bool exists = false;
    int64_t size = 0;
    int64_t modifiedNs = 0; // the modification time, in nanoseconds
    uint64_t device = 0;    // a file saved through a new file and a rename is a new file here
    uint64_t inode = 0;

    // The stamp of the file at `path` now; one that does not exist for no plain file there (none
    // at all, one that cannot be looked at, or a folder or a device in its place).
    static DiskStamp of(const QString& path);
    bool operator==(const DiskStamp&) const = default;
};

} // namespace hrx
