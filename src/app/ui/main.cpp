// The programming software of the HRX-5N3: start-up, then the main window's event loop.

#include "aboutdialog.h"
#include "commandwiring.h"
#include "core/records/tables.h"
#include "editors/channels/ui/bulkflagdialog.h"
#include "editors/channels/ui/channeleditors.h"
#include "editors/channels/ui/listeditors.h"
#include "editors/digital/ui/digitaleditors.h"
#include "editors/lists/ui/contacteditors.h"
#include "editors/lists/ui/friendsdialog.h"
#include "editors/lists/ui/idlisteditors.h"
#include "editors/lists/ui/keyeditors.h"
#include "editors/lists/ui/settingsdialogs.h"
#include "editors/options/ui/optionsdialog.h"
#include "editors/signalling/ui/dtmfdialogs.h"
#include "editors/signalling/ui/signallingdialogs.h"
#include "linkwindows/ui/showlogwindow.h"
#include "mainwindow.h"
#include "shell/programinstance.h"
#include "shell/startup.h"
#include "shell/ui/messagebox.h"
#include "shell/ui/screenfit.h"
#include "shell/ui/wheelscroll.h"
#include "toolwiring.h"

#include <QApplication>

using namespace Qt::StringLiterals;

// The order matters: the application object has to exist before any widget, and StartProgram has
// to run before the main window, whose constructor already reads Cur and Pre to fill the lists and
// the caption.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"hrx5n3"_s);

    hrx::ShowReportsInMessageBoxes();
    hrx::ScrollPastUnfocusedBoxes();

    hrx::StartProgram(hrx::Cur, hrx::Pre);
    hrx::RegisterChannelEditors();
    hrx::RegisterListEditors();
    hrx::RegisterIdListEditors();
    // The registration function is handed over as a pointer, and the callee enters its dialogs
    // through it. It is static, so no window is needed yet.
    hrx::RegisterSignallingDialogs(&hrx::MainWindow::RegisterTreeDialog);
    hrx::RegisterKeyEditors();
    // The text is the key that a tree node's dialog name is looked up by; the two must match
    // exactly, or the click opens nothing.
    hrx::MainWindow::RegisterTreeDialog(u"Frm_OneKey"_s, hrx::OpenHotKeyDialogWithContactTypes);
    hrx::MainWindow::RegisterTreeDialog(u"Frm_TxAlias"_s, hrx::OpenTalkerAliasDialog);
    hrx::MainWindow::RegisterTreeDialog(u"Frm_Master_Id"_s, hrx::OpenMasterIdDialog);
    hrx::RegisterContactEditors();
    hrx::MainWindow::RegisterTreeDialog(u"Frm_Friend"_s, hrx::OpenFriendsDialog);
    hrx::RegisterDtmfTwoToneDialogs(&hrx::MainWindow::RegisterTreeDialog);
    hrx::RegisterDigitalEditors(&hrx::MainWindow::RegisterTreeDialog);
    hrx::AboutDialog::SetLogViewer(hrx::OpenShowLogWindow);
    hrx::FitWindowsAsShown();
    hrx::MainWindow window;
    // Menu items start disabled, and connecting a command enables its item, so this needs the
    // menus built by the window's constructor.
    hrx::ConnectFileAndRadioCommands(window);
    hrx::ConnectToolCommands(window);
    window.connectCommand(u"MnuToolZoneHide"_s,
                          [&window] { hrx::OpenBulkFlagDialog(hrx::BulkFlag::ZoneHide, &window); });
    window.connectCommand(u"MnuToolChannel"_s, [&window] {
        hrx::OpenBulkFlagDialog(hrx::BulkFlag::ChannelTalkerAlias, &window);
    });
    window.connectCommand(u"MnuView5Tone"_s, [&window] { hrx::OpenFiveToneDialog(&window); });
    // Registering after the window is made works too, because the dialog is looked up at the
    // click.
    hrx::MainWindow::RegisterTreeDialog(u"Frm_Opt"_s, hrx::OpenOptionsDialog);
    // The handlers may capture the window by reference, as it lives until exec() has returned.
    window.connectCommand(u"MnuViewSetMode"_s, [&window] { hrx::OpenOptionsDialog(&window); });
    window.connectCommand(u"MnuViewDTMF"_s, [&window] { hrx::OpenDtmfDialog(&window); });
    window.connectCommand(u"MnuView2Tone"_s, [&window] { hrx::OpenTwoToneDialog(&window); });
    window.connectCommand(u"MnuViewAlert"_s, [&window] { hrx::OpenAlarmDialog(&window); });
    window.show();
    hrx::FinishStartup();
    return QApplication::exec();
}
