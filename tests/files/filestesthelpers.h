#pragma once
// Small helpers of the file tests: hexadecimal byte texts and a recorder of the messages the
// code reports.

#include "core/services/reporter.h"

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

// Collects reported messages while it lives.
class ReportRecorder {
public:
    ReportRecorder() {
        previous_ = SetReportSink([this](const QString& text) { messages.append(text); });
    }
    ~ReportRecorder() { SetReportSink(previous_); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    QStringList messages;

private:
    ReportSink previous_;
};

} // namespace hrx::test
