/*
 * Keeps one process-wide sink for messages and one for status notes, each built on first use; the
 * setters exchange it and hand back the former one, so that a caller can restore it.
 */
#include "reporter.h"

#include <QDebug>

namespace hrx {

namespace {
ReportSink& sink() {
    static ReportSink s;
    return s;
}

StatusSink& statusSink() {
    static StatusSink s;
    return s;
}
} // namespace

void Report(const QString& text, ReportIcon icon) {
    if (sink())
        sink()(text, icon);
    else
        qWarning().noquote() << text;
}

ReportSink SetReportSink(ReportSink s) {
    ReportSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

ReportSink SetReportSink(std::function<void(const QString& text)> s) {
    // An empty function stays an empty sink: wrapped in the lambda it would count as installed,
    // and Report would call it instead of logging.
    if (!s) return SetReportSink(ReportSink());
    return SetReportSink([s = std::move(s)](const QString& text, ReportIcon) { s(text); });
}

void ReportStatus(const QString& text) {
    if (statusSink())
        statusSink()(text);
    else
        qWarning().noquote() << text;
}

StatusSink SetStatusSink(StatusSink s) {
    StatusSink previous = std::move(statusSink());
    statusSink() = std::move(s);
    return previous;
}

} // namespace hrx
