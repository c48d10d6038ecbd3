// The program's own start, as the start-up bench times it beside the minimal program: the
// start-up code (no port check), then the main window shown and painted. It speaks the
// bench's child protocol (benchchild.h) and links what the program links, nothing more.

#include "app/ui/mainwindow.h"
#include "shell/programinstance.h"
#include "shell/startup.h"

#include "benchchild.h"

#include <QApplication>
#include <QLocale>

namespace {

// The offscreen platform says this on every resize of a shown window.
QtMessageHandler StandardHandler = nullptr;

void QuietSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QStringLiteral("propagateSizeHints"))) return;
    if (StandardHandler) StandardHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    StandardHandler = qInstallMessageHandler(QuietSizeHints);
    QApplication app(argc, argv);
    hrx::StartProgram(hrx::Cur, hrx::Pre,
                      {QLocale(QLocale::English, QLocale::UnitedStates), false});
    hrx::MainWindow window;
    window.resize(hrx::bench::WindowWidth, hrx::bench::WindowHeight);
    window.show();
    hrx::FinishStartup();
    hrx::bench::WaitUntilPainted(window);
    return hrx::bench::ReportShownAndMemory(app);
}
