#pragma once
// The text of a JSON record file, piece by piece, so that a long file (the received contacts)
// is never held whole. The file is read once through to tell whether it is UTF-8 or in the
// code page (core/services/filetext.h), then again from its start; each piece ends on a whole
// character, and the pieces joined are the file's text without a byte-order mark.

#include "core/services/textcodec.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace hrx::appdata {

class RecordFileText {
public:
    // `in` is a file open for reading, at its start. A read failure throws std::runtime_error.
    RecordFileText(QIODevice& in, const QByteArray& codePage);

    // The next piece; an empty text at the end. A read failure throws std::runtime_error.
    QString next();

private:
    QByteArray read();
    QString decode(const QByteArray& bytes);

    QIODevice& in_;
    CodePageDecoder codePage_;
    bool utf8_ = false;
    // A piece may end after any byte below 0x40: in every code page that keeps ASCII, as in
    // UTF-8, such a byte is a character of its own and never part of another. In any other
    // code page the file is decoded whole.
    bool wholeAtOnce_ = false;
    bool started_ = false;
    bool atEnd_ = false;
    QByteArray pending_; // bytes read and not yet decoded
};

} // namespace hrx::appdata
