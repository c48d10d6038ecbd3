#pragma once
// Collects the messages the program reports while it lives, in place of the boxes a user
// would see, with the icon of each, and puts back the sink that was there before; the
// status recorder does the same for the notes of the status line.

#include "core/services/reporter.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace hrx::test {

class ReportRecorder {
public:
    ReportRecorder() {
        previous_ = SetReportSink([this](const QString& text, ReportIcon icon) {
            messages.append(text);
            icons.append(icon);
        });
    }
    ~ReportRecorder() { SetReportSink(previous_); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    QStringList messages;
    QList<ReportIcon> icons; // one per message

private:
    ReportSink previous_;
};

class StatusRecorder {
public:
    StatusRecorder() {
        previous_ = SetStatusSink([this](const QString& text) { notes.append(text); });
    }
    ~StatusRecorder() { SetStatusSink(previous_); }
    StatusRecorder(const StatusRecorder&) = delete;
    StatusRecorder& operator=(const StatusRecorder&) = delete;

    QStringList notes;

private:
    StatusSink previous_;
};

} // namespace hrx::test
