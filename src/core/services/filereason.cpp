#include "filereason.h"

#include "language.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <system_error>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The errors a user meets with files, each with its text in the language files.
struct ReasonKey {
    int code;
    int key;
};
constexpr ReasonKey ReasonKeys[] = {
    {ENOENT, 1000}, {EACCES, 1001}, {EPERM, 1002},   {ENOSPC, 1003},
    {EFBIG, 1004},  {EISDIR, 1005}, {ENOTDIR, 1006}, {EROFS, 1007},
    {EIO, 1008},    {EINVAL, 1009}, {EMFILE, 1010},  {ENAMETOOLONG, 1011},
#ifdef EDQUOT
    {EDQUOT, 1012},
#endif
    {EBUSY, 1013},  {EEXIST, 1014}, {ELOOP, 1015},   {ENXIO, 1016},
};

QString systemWording(int code) {
    return QString::fromStdString(std::generic_category().message(code));
}

} // namespace

QString SystemReason(int code) {
    for (const ReasonKey& r : ReasonKeys)
        if (r.code == code) {
            const QString text = ProgramText(r.key);
            if (!text.isEmpty()) return text;
        }
    return systemWording(code);
}

QString ReasonInUserLanguage(const QString& reason) {
    // Qt words a failure as the C library does (strerror), so the wording names the error.
    for (const ReasonKey& r : ReasonKeys)
        if (reason == systemWording(r.code)) return SystemReason(r.code);
    return reason;
}

QList<int> FileReasonKeys() {
    QList<int> keys;
    for (const ReasonKey& r : ReasonKeys)
        keys << r.key;
    return keys;
}

bool OpenToRead(QFile& file, QString* reason) {
    QString why;
    // Qt words these two in its own way; the user is told what the system would say.
    if (file.fileName().isEmpty())
        why = SystemReason(ENOENT);
    else if (QFileInfo(file.fileName()).isDir())
        why = SystemReason(EISDIR);
    else if (file.open(QIODevice::ReadOnly))
        return true;
    else
        why = file.errorString().isEmpty() ? SystemReason(EIO)
                                           : ReasonInUserLanguage(file.errorString());
    if (reason) *reason = why;
    return false;
}

QString FileFailureText(const QString& text, const QString& path, const QString& reason) {
    return text + u"\r\n"_s + path + u": "_s + ReasonInUserLanguage(reason);
}

} // namespace hrx
