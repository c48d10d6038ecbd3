#include "wholefile.h"

#include <QFile>

#include <system_error>
#include <thread>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace hrx {

namespace {

// Bytes are sent on their way to the disk in runs of at least this much: fewer, larger
// requests, while the first of them leaves early.
constexpr qint64 ToDiskRun = 1024 * 1024;

} // namespace

bool SaveWholeFile(const QString& path, const QByteArray& bytes) {
    return SaveWholeFile(path, {QByteArrayView(bytes)});
}

bool SaveWholeFile(const QString& path, std::initializer_list<QByteArrayView> parts) {
    WholeFileWriter file(path);
    for (const QByteArrayView part : parts)
        file.append(part);
    return file.commit();
}

// Unbuffered: the bytes go from the caller's memory to the file, not through a buffer of the
// device's first.
WholeFileWriter::WholeFileWriter(const QString& path) : file_(path) {
    ok_ = !path.isEmpty() && file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void WholeFileWriter::append(QByteArrayView bytes) {
    write(bytes);
    size_ += bytes.size();
    if (ok_ && size_ - onTheWay_ >= ToDiskRun) startToDisk();
}

void WholeFileWriter::overwrite(qint64 offset, QByteArrayView bytes) {
    if (!ok_) return;
    if (offset < 0 || offset + bytes.size() > size_) {
        ok_ = false;
        return;
    }
    ok_ = file_.seek(offset);
    write(bytes);
    ok_ = ok_ && file_.seek(size_);
}

bool WholeFileWriter::commit() {
    // A save file that is not committed is removed when it goes.
    if (!ok_) return false;
#if defined(Q_OS_LINUX)
    // The file replaced is released, its blocks given back, when its last name and its last
    // handle go. Left to the rename, the caller waits for that (several milliseconds for a
    // file of megabytes on a disk that is told of freed blocks); held open over the rename,
    // the file is released on a thread of its own afterwards. Its name is the new file's at
    // once all the same. Opened without waiting, so that a name which is not a plain file (a
    // pipe with no writer) cannot hold the save up.
    const int replaced =
        ::open(QFile::encodeName(file_.fileName()).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    const bool committed = file_.commit();
    if (replaced >= 0) {
        try {
            std::thread([replaced] { ::close(replaced); }).detach();
        } catch (const std::system_error&) {
            ::close(replaced);
        }
    }
    return committed;
#else
    return file_.commit();
#endif
}

void WholeFileWriter::write(QByteArrayView bytes) {
    ok_ = ok_ && file_.write(bytes.data(), bytes.size()) == bytes.size();
}

// Where the system can, the disk starts on the bytes written so far without waiting for them,
// while the rest is made; commit's sync then waits for less. A hint: its failure is not one.
void WholeFileWriter::startToDisk() {
#if defined(Q_OS_LINUX)
    ::sync_file_range(file_.handle(), onTheWay_, size_ - onTheWay_, SYNC_FILE_RANGE_WRITE);
#endif
    onTheWay_ = size_;
}

} // namespace hrx
