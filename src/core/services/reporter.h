#pragma once
// Where the program's messages go. The window shows them in a message box; tests install
// a recorder. Without a sink installed, messages are written to the debug log.

#include <QString>

#include <functional>

namespace hrx {

using ReportSink = std::function<void(const QString& text)>;

// Shows a message to the user.
void Report(const QString& text);
// Installs the sink for later messages and returns the previous one.
ReportSink SetReportSink(ReportSink sink);

} // namespace hrx
