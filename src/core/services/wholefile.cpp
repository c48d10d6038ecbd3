#include "wholefile.h"

#include "filereason.h"
#include "language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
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

bool SaveWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    return SaveWholeFile(path, {QByteArrayView(bytes)}, reason);
}

bool SaveWholeFile(const QString& path, std::initializer_list<QByteArrayView> parts,
                   QString* reason) {
    WholeFileWriter file(path);
    for (const QByteArrayView part : parts)
        file.append(part);
    const bool saved = file.commit();
    if (reason) *reason = file.errorString();
    return saved;
}

// Unbuffered: the bytes go from the caller's memory to the file, not through a buffer of the
// device's first.
WholeFileWriter::WholeFileWriter(const QString& path) : file_(path) {
    if (path.isEmpty()) {
        fail(SystemReason(ENOENT));
        return;
    }
    // Qt words these two in its own way; the user is told what the system would say.
    const QFileInfo target(path);
    if (target.isDir()) {
        fail(SystemReason(EISDIR));
        return;
    }
    // The save would put its file in the place of what a link leads to: a device (/dev/zero)
    // or a pipe would be replaced by a plain file.
    if (target.exists() && !target.isFile()) {
        fail(ProgramText(5003));
        return;
    }
    if (!target.dir().exists()) {
        fail(SystemReason(ENOENT));
        return;
    }
    ok_ = file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!ok_) fail(file_.errorString());
}

void WholeFileWriter::append(QByteArrayView bytes) {
    write(bytes);
    size_ += bytes.size();
    if (ok_ && size_ - onTheWay_ >= ToDiskRun) startToDisk();
}

void WholeFileWriter::overwrite(qint64 offset, QByteArrayView bytes) {
    if (!ok_) return;
    if (offset < 0 || offset + bytes.size() > size_) {
        fail(SystemReason(EINVAL));
        return;
    }
    if (!file_.seek(offset)) {
        fail(file_.errorString());
        return;
    }
    write(bytes);
    if (ok_ && !file_.seek(size_)) fail(file_.errorString());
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
    if (!committed) fail(file_.errorString());
    if (replaced >= 0) {
        try {
            std::thread([replaced] { ::close(replaced); }).detach();
        } catch (const std::system_error&) {
            ::close(replaced);
        }
    }
    return committed;
#else
    const bool committed = file_.commit();
    if (!committed) fail(file_.errorString());
    return committed;
#endif
}

void WholeFileWriter::write(QByteArrayView bytes) {
    if (!ok_) return;
    qint64 done = file_.write(bytes.data(), bytes.size());
    // A write cut short (a disk that fills up) comes back without a reason; the rest, tried
    // once more, fails at once and with the system's.
    if (done >= 0 && done < bytes.size()) {
        const qint64 more = file_.write(bytes.data() + done, bytes.size() - done);
        if (more > 0) done += more;
    }
    if (done != bytes.size()) fail(file_.errorString());
}

void WholeFileWriter::fail(const QString& reason) {
    if (reason_.isEmpty())
        reason_ = reason.isEmpty() ? SystemReason(EIO) : ReasonInUserLanguage(reason);
    ok_ = false;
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
