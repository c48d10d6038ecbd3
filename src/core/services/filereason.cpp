#include "filereason.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <system_error>

using namespace Qt::StringLiterals;

namespace hrx {

QString SystemReason(int code) {
    return QString::fromStdString(std::generic_category().message(code));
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
        why = file.errorString().isEmpty() ? SystemReason(EIO) : file.errorString();
    if (reason) *reason = why;
    return false;
}

QString FileFailureText(const QString& text, const QString& path, const QString& reason) {
    return text + u"\r\n"_s + path + u": "_s + reason;
}

} // namespace hrx
