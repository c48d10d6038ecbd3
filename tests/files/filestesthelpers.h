#pragma once
// Small helpers of the file tests: hexadecimal byte texts, a recorder of the messages the
// code reports and a relay that keeps what a body writer hands on.

#include "files/bodystream.h"

#include "core/services/reporter.h"
#include "support/reportrecorder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace hrx::test {

// "48 65 6C" for the bytes; FromHex reads the same form back.
inline QString Hex(QByteArrayView bytes) {
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
}
inline QByteArray FromHex(const char* hex) {
    return QByteArray::fromHex(QByteArray(hex));
}

// Keeps what a writer hands on as a file being written keeps it: bytes appended, a patch
// written over bytes appended before (and refused past them).
struct FileLikeRelay final : BodyRelay {
    void handOn(QByteArray bytes) override {
        file += bytes;
        ++runs;
    }
    void patch(qsizetype offset, QByteArray bytes) override {
        if (offset < 0 || offset + bytes.size() > file.size()) {
            patchedOutside = true;
            return;
        }
        file.replace(offset, bytes.size(), bytes);
        ++patches;
    }

    QByteArray file;
    int runs = 0;
    int patches = 0;
    bool patchedOutside = false;
};

} // namespace hrx::test
