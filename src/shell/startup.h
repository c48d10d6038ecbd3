#pragma once
// Start-up before the main window exists, and the file side of the shut-down.
//
// StartProgram runs the start-up up to the main window: band limits unset, the edition file,
// the extended-function switches, the language from the system locale and the edition, the
// help tips, the model and band texts with their limits, the "mysetup.ini" keys, the port
// check, the default codeplug, the radio information, the test-mode file, the last file
// reopened, and "Setting.ini". FinishStartup runs after the window is shown.
//
// Numbers are formatted and parsed in the C locale throughout; the user's decimal separator
// is never changed, so nothing needs restoring at exit.

#include <QLocale>

namespace hrx {

struct Codeplug;

struct StartupOptions {
    QLocale systemLocale = QLocale::system();
    // Checks the configured serial port (the radio link's start-up check); tests leave it off.
    bool checkPort = true;
};

void StartProgram(Codeplug& cur, Codeplug& pre, const StartupOptions& options = {});
// Reads "highunit"; a missing or non-numeric value gives the height unit 0 and leaves the
// view flags of "Setting.ini" as they were read.
void FinishStartup();

// The file side of the shut-down: "Setting.ini" written, the "temp" folder of the per-user
// folder removed with what it holds.
void ShutdownFiles();
// The per-user "temp" folder (downloaded voice recordings live there during the run).
QString TempDir();

} // namespace hrx
