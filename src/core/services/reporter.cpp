#include "reporter.h"

#include <QDebug>

namespace hrx {

namespace {
ReportSink& sink() {
    static ReportSink s;
    return s;
}
} // namespace

void Report(const QString& text) {
    if (sink()) sink()(text);
    else qWarning().noquote() << text;
}

ReportSink SetReportSink(ReportSink s) {
    ReportSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

} // namespace hrx
