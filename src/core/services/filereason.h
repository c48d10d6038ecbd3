#pragma once
// Why a file could not be read or written, in the system's own words, and the line of a
// message that names the file with it.

#include <QString>

class QFile;

namespace hrx {

// The system's wording of an error number ("No such file or directory" for ENOENT).
QString SystemReason(int code);

// Opens `file` to read. False when it cannot be, with the system's reason in `reason` when
// given ("No such file or directory", "Is a directory").
bool OpenToRead(QFile& file, QString* reason = nullptr);

// A failure message: `text`, then "<path>: <reason>" on a line of its own.
QString FileFailureText(const QString& text, const QString& path, const QString& reason);

} // namespace hrx
