#pragma once
// Why a file could not be read or written, in the user's language, and the line of a message
// that names the file with it.

#include <QList>
#include <QString>

class QFile;

namespace hrx {

// The system's reason for an error number in the user's language ("No such file or
// directory" for ENOENT); an error the language files have no text for keeps the system's
// wording.
QString SystemReason(int code);

// A reason worded by the system or by Qt (QFile::errorString, strerror) in the user's
// language: a common one is put in the language file's words, any other is kept as it is.
QString ReasonInUserLanguage(const QString& reason);

// The keys of section "PROGRAM" that word the common reasons, for the language key tests.
QList<int> FileReasonKeys();

// Opens `file` to read. False when it cannot be, with the reason in `reason` when given ("No
// such file or directory", "Is a directory").
bool OpenToRead(QFile& file, QString* reason = nullptr);

// A failure message: `text`, then "<path>: <reason>" on a line of its own, the reason in the
// user's language.
QString FileFailureText(const QString& text, const QString& path, const QString& reason);

} // namespace hrx
