#pragma once
// Collects the messages the program reports while it lives, in place of the boxes a user
// would see, and puts back the sink that was there before.

#include "core/services/reporter.h"

#include <QString>
#include <QStringList>

namespace hrx::test {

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
