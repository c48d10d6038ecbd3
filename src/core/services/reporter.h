#pragma once
// Where the program's messages go. The window shows them in a message box, and notes that
// need no answer on its status line; tests install a recorder. Without a sink installed,
// both are written to the debug log.

#include <QString>

#include <functional>

namespace hrx {

// The icon of the box a message is shown in.
enum class ReportIcon { Information, Warning };

using ReportSink = std::function<void(const QString& text, ReportIcon icon)>;

// Shows a message to the user.
void Report(const QString& text, ReportIcon icon = ReportIcon::Information);
// Installs the sink for later messages and returns the previous one.
ReportSink SetReportSink(ReportSink sink);
// The same for a sink that takes the text only.
ReportSink SetReportSink(std::function<void(const QString& text)> sink);

using StatusSink = std::function<void(const QString& text)>;

// Shows a note on the status line: what the user is to know of but need not answer (a
// setting that could not be kept).
void ReportStatus(const QString& text);
// Installs the sink for later notes and returns the previous one.
StatusSink SetStatusSink(StatusSink sink);

} // namespace hrx
