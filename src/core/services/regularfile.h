#pragma once
// Opening a file to read that the user chose or the program keeps: only a regular file is
// read (a link is followed first), and none larger than the largest valid file of its format.
// A pipe would hold the program up until something writes to it, a device such as /dev/zero
// never ends; both are refused by name before a byte is read. The file is looked at again
// through the opened descriptor, so that one swapped for a pipe between the look and the open
// cannot hold the open up either.

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <cstdint>

namespace hrx {

enum class FileRefusal : uint8_t {
    None,
    NotFound,   // nothing at the path (a link that leads nowhere too)
    NotRegular, // a pipe, a device, a socket
    TooLarge,   // larger than the largest valid file of its format
    ReadError,  // the system could not open or read it, or a folder ("Is a directory")
};

struct FileCheck {
    FileRefusal refusal = FileRefusal::None;
    // For NotFound and ReadError: the system's error number, or else Qt's words for it. The
    // text in the user's language is made only when asked for (reasonText), so that a check
    // of a language file itself never looks a text up in the language files.
    int error = 0;
    QString systemText;
    qint64 maxBytes = -1; // the bound a TooLarge file went beyond

    // The reason of a NotFound or ReadError in the user's language.
    QString reasonText() const;

    bool ok() const { return refusal == FileRefusal::None; }
    explicit operator bool() const { return ok(); }
    // A refusal that only this check makes (no regular file, or too large): the readers name
    // it by FileRefusalText, and keep their own messages for the others.
    bool named() const {
        return refusal == FileRefusal::NotRegular || refusal == FileRefusal::TooLarge;
    }
};

// Opens the file at `path` in `file` for reading (`mode` adds Unbuffered, say) when it is a
// regular file of at most `maxBytes` bytes; `file` is left closed otherwise.
FileCheck OpenRegularFile(QFile& file, const QString& path, qint64 maxBytes,
                          QIODevice::OpenMode mode = QIODevice::ReadOnly);

struct RegularFileBytes {
    QByteArray bytes; // empty unless the check is ok
    FileCheck check;
};

// The whole of a regular file of at most `maxBytes` bytes. A file that grows past the bound
// while it is read is refused as TooLarge.
RegularFileBytes ReadRegularFile(const QString& path, qint64 maxBytes);

// The refusal of `file` (a path or a name) in the user's language: "<file> is not a regular
// file.", "<file> is larger than any file of its kind (at most <n> bytes)."; for NotFound and
// ReadError "<file>: <the system's reason>". Empty for a check that is ok.
QString FileRefusalText(const QString& file, const FileCheck& check);

} // namespace hrx
