/*
 * Takes a plain file's size, modification time and identity from a single stat call, so the fields
 * belong together.
 */
#include "diskstamp.h"

#include <QFile>

#include <sys/stat.h>

namespace hrx {

DiskStamp DiskStamp::of(const QString& path) {
    struct stat st {};
    // stat follows a symbolic link, so the stamp is that of the link's target.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 ||
        !S_ISREG(st.st_mode))
        return {};
    return {true, int64_t(st.st_size),
            int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec, uint64_t(st.st_dev),
            uint64_t(st.st_ino)};
}

} // namespace hrx
