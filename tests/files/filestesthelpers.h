#pragma once
// Small helpers of the file tests: hexadecimal byte texts and a recorder of the messages the
// code reports.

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

} // namespace hrx::test
