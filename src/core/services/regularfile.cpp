#include "regularfile.h"

#include "filereason.h"
#include "language.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

FileCheck refusal(FileRefusal kind, int error = 0, const QString& systemText = {}) {
    return {kind, error, systemText, -1};
}

FileCheck systemRefusal(int code) {
    const bool missing = code == ENOENT || code == ENOTDIR || code == ELOOP;
    return refusal(missing ? FileRefusal::NotFound : FileRefusal::ReadError, code);
}

FileCheck readRefusal(const QFile& file) {
    return file.errorString().isEmpty() ? refusal(FileRefusal::ReadError, EIO)
                                        : refusal(FileRefusal::ReadError, 0, file.errorString());
}

FileCheck kindRefusal(const struct stat& st, qint64 maxBytes) {
    // A folder is named as the system names it, as the readers always have.
    if (S_ISDIR(st.st_mode)) return refusal(FileRefusal::ReadError, EISDIR);
    if (!S_ISREG(st.st_mode)) return refusal(FileRefusal::NotRegular);
    if (st.st_size > maxBytes) return {FileRefusal::TooLarge, 0, {}, maxBytes};
    return {};
}

} // namespace

FileCheck OpenRegularFile(QFile& file, const QString& path, qint64 maxBytes,
                          QIODevice::OpenMode mode) {
    if (file.isOpen()) file.close();
    file.setFileName(path);
    if (path.isEmpty()) return systemRefusal(ENOENT);
    const QByteArray name = QFile::encodeName(path);
    // A look first, so that what is no regular file (a serial port) is never opened at all.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return systemRefusal(errno);
    if (const FileCheck check = kindRefusal(st, maxBytes); !check.ok()) return check;
    // Opened without waiting, so that a pipe put in the file's place since cannot hold the
    // open up; what the descriptor leads to is then looked at again.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return systemRefusal(errno);
    FileCheck check = ::fstat(fd, &st) == 0 ? kindRefusal(st, maxBytes) : systemRefusal(errno);
    if (check.ok()) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            check = systemRefusal(errno);
    }
    if (check.ok() && !file.open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        check = readRefusal(file);
    if (!check.ok()) ::close(fd);
    return check;
}

RegularFileBytes ReadRegularFile(const QString& path, qint64 maxBytes) {
    RegularFileBytes read;
    QFile file;
    read.check = OpenRegularFile(file, path, maxBytes, QIODevice::Unbuffered);
    if (!read.check.ok()) return read;
    // Room for the file as it was looked at, and a byte more that tells a file grown since.
    QByteArray bytes(std::min(file.size(), maxBytes) + 1, Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes) {
                read.check = {FileRefusal::TooLarge, 0, {}, maxBytes};
                return read;
            }
            bytes.resize(std::min(maxBytes + 1, std::max<qint64>(2 * got, 64 * 1024)));
        }
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            read.check = readRefusal(file);
            return read;
        }
        if (n == 0) break;
        got += n;
    }
    bytes.truncate(got);
    read.bytes = std::move(bytes);
    return read;
}

QString FileRefusalText(const QString& file, const FileCheck& check) {
    switch (check.refusal) {
    case FileRefusal::None:
        return {};
    case FileRefusal::NotRegular:
        return ProgramText(5001).arg(file);
    case FileRefusal::TooLarge:
        return ProgramText(5002).arg(file).arg(check.maxBytes);
    case FileRefusal::NotFound:
    case FileRefusal::ReadError:
        break;
    }
    return file + u": "_s + check.reasonText();
}

QString FileCheck::reasonText() const {
    return error != 0 ? SystemReason(error) : ReasonInUserLanguage(systemText);
}

} // namespace hrx
