#include "wholefile.h"

#include "filereason.h"
#include "language.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <new>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Bytes are sent on their way to the disk in runs of at least this much: fewer, larger
// requests, while the first of them leaves early.
constexpr qint64 ToDiskRun = 1024 * 1024;

// A file name of its own for the temporary file in `folder`: short, whatever the name of the
// file it stands in for (a name near the system's limit cannot take a suffix), hidden from
// the listings, and unlikely to be taken.
QString temporaryName(const QString& folder) {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = u".hrx-"_s;
    for (int i = 0; i < 10; ++i)
        name += QChar::fromLatin1(Letters[QRandomGenerator::global()->bounded(36)]);
    return QDir(folder).filePath(name + u".tmp"_s);
}

// The file a path names, through the links that point to it; the path itself past a loop.
QString linkedFile(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == 128) return path;
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

// Handles of replaced files, closed on a thread of their own (see putInPlace); here when the
// system has no thread or no memory for one: the files are in place by then, and the save
// has succeeded whatever this costs.
void releaseLater(std::vector<int> handles) {
    if (handles.empty()) return;
    try {
        std::thread([handles] {
            for (const int h : handles)
                ::close(h);
        }).detach();
    } catch (const std::system_error&) {
        for (const int h : handles)
            ::close(h);
    } catch (const std::bad_alloc&) {
        for (const int h : handles)
            ::close(h);
    }
}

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

WholeFileWriter::WholeFileWriter(const QString& path) {
    if (path.isEmpty()) {
        fail(SystemReason(ENOENT));
        return;
    }
    target_ = linkedFile(path);
    const QFileInfo target(target_);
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
    // A file the user may not write stays so, though the folder would let it be replaced.
    struct stat earlier {};
    const QByteArray targetName = QFile::encodeName(target_);
    const bool replaces = ::stat(targetName.constData(), &earlier) == 0;
    if (replaces && ::access(targetName.constData(), W_OK) != 0) {
        fail(SystemReason(errno));
        return;
    }
    // A new file gets the permissions the user's mask leaves; one that replaces another those
    // of the other, and none for anyone else meanwhile.
    const mode_t mode = replaces ? S_IRUSR | S_IWUSR : 0666;
    const QString folder = target.absolutePath();
    for (int tries = 0; tries < 100; ++tries) {
        const QString name = temporaryName(folder);
        file_ = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                       mode);
        if (file_ >= 0) {
            temporary_ = name;
            break;
        }
        if (errno != EEXIST) break;
    }
    if (file_ < 0) {
        fail(SystemReason(errno));
        return;
    }
    if (replaces && ::fchmod(file_, earlier.st_mode & 07777) != 0) {
        fail(SystemReason(errno));
        return;
    }
    ok_ = true;
}

WholeFileWriter::~WholeFileWriter() {
    if (file_ >= 0) ::close(file_);
    if (!temporary_.isEmpty()) ::unlink(QFile::encodeName(temporary_).constData());
}

void WholeFileWriter::append(QByteArrayView bytes) {
    if (finished_) {
        fail(SystemReason(EBADF));
        return;
    }
    write(bytes);
    size_ += bytes.size();
    if (ok_ && size_ - onTheWay_ >= ToDiskRun) startToDisk();
}

void WholeFileWriter::overwrite(qint64 offset, QByteArrayView bytes) {
    if (!ok_) return;
    if (finished_ || offset < 0 || offset + bytes.size() > size_) {
        fail(SystemReason(finished_ ? EBADF : EINVAL));
        return;
    }
    if (::lseek(file_, offset, SEEK_SET) < 0) {
        fail(SystemReason(errno));
        return;
    }
    write(bytes);
    if (ok_ && ::lseek(file_, size_, SEEK_SET) < 0) fail(SystemReason(errno));
}

bool WholeFileWriter::finish() {
    if (finished_) return ok_;
    finished_ = true;
    if (!ok_) return false;
    if (::fdatasync(file_) != 0) fail(SystemReason(errno));
    const int closing = file_;
    file_ = -1;
    if (::close(closing) != 0 && ok_) fail(SystemReason(errno));
    return ok_;
}

bool WholeFileWriter::putInPlace(int& replaced) {
    replaced = -1;
    if (!finish()) return false;
    // The file replaced is released, its blocks given back, when its last name and its last
    // handle go. Left to the rename, the caller waits for that (several milliseconds for a
    // file of megabytes on a disk that is told of freed blocks); held open over the rename,
    // the file is released on a thread of its own afterwards. Its name is the new file's at
    // once all the same. Opened without waiting, so that a name which is not a plain file (a
    // pipe with no writer) cannot hold the save up.
    const QByteArray target = QFile::encodeName(target_);
    replaced = ::open(target.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (::rename(QFile::encodeName(temporary_).constData(), target.constData()) != 0) {
        fail(SystemReason(errno));
        return false;
    }
    temporary_.clear();
    return true;
}

bool WholeFileWriter::commit() {
    // The list is made before the file is put in place: nothing after that may fail.
    std::vector<int> replaced(1, -1);
    const bool committed = putInPlace(replaced.front());
    if (replaced.front() < 0) replaced.clear();
    releaseLater(std::move(replaced));
    return committed;
}

void WholeFileWriter::write(QByteArrayView bytes) {
    if (!ok_) return;
    const char* at = bytes.data();
    qint64 left = bytes.size();
    // A write cut short (a disk that fills up) is given the rest, which then fails with the
    // system's reason.
    while (left > 0) {
        const ssize_t done = ::write(file_, at, size_t(left));
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            fail(SystemReason(done < 0 ? errno : EIO));
            return;
        }
        at += done;
        left -= done;
    }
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
    ::sync_file_range(file_, onTheWay_, size_ - onTheWay_, SYNC_FILE_RANGE_WRITE);
#endif
    onTheWay_ = size_;
}

WholeFileSet::WholeFileSet(const QString& listPath) : list_(listPath), listPath_(listPath) {}

WholeFileWriter& WholeFileSet::add(const QString& path) {
    members_.emplace_back(path, std::make_unique<WholeFileWriter>(path));
    return *members_.back().second;
}

bool WholeFileSet::failed(const WholeFileWriter& file, const QString& path) {
    failedPath_ = path;
    reason_ = file.errorString();
    return false;
}

bool WholeFileSet::commit() {
    for (const auto& [path, file] : members_)
        if (!file->finish()) return failed(*file, path);
    if (!list_.finish()) return failed(list_, listPath_);
    // Nothing is left to fail but the renames themselves.
    std::vector<int> replaced;
    replaced.reserve(members_.size() + 1);
    const auto put = [&replaced](WholeFileWriter& file) {
        int handle = -1;
        const bool done = file.putInPlace(handle);
        if (handle >= 0) replaced.push_back(handle);
        return done;
    };
    bool ok = true;
    for (const auto& [path, file] : members_)
        if (ok && !put(*file)) ok = failed(*file, path);
    if (ok && !put(list_)) ok = failed(list_, listPath_);
    releaseLater(std::move(replaced));
    return ok;
}

} // namespace hrx
