#include "toolwiring.h"

#include "aboutdialog.h"
#include "aprs/ui/aprswindows.h"
#include "codec/codecstate.h"
#include "core/lists/views.h"
#include "core/records/codeplugmembers.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/outofmemory.h"
#include "exchange/appdata/ui/appdatadialog.h"
#include "exchange/csv/ui/exportdialog.h"
#include "exchange/csv/ui/importdialog.h"
#include "gridview.h"
#include "linkwindows/ui/portdialog.h"
#include "listgrids.h"
#include "mainwindow.h"
#include "modedialog.h"
#include "satellite/ui/satellitedialog.h"
#include "shell/extflags.h"
#include "shell/gridlayouts.h"
#include "shell/programinstance.h"
#include "shell/toolcommands.h"
#include "shell/ui/messagebox.h"
#include "shell/ui/recordeditors.h"
#include "switchdialog.h"
#include "tools/voice/ui/recordwindow.h"

#include <QDesktopServices>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// What the CSV dialogs follow of the shell's settings.
CsvSettings ShellCsvSettings() {
    const ProgramState& p = Program();
    CsvSettings s;
    s.codePage = SystemCodePageName();
    s.sameName = p.SameName > 0;
    s.extendedFlags = p.ExtendedFlags;
    s.nxdnEnabled = p.NxdnEnabled;
    return s;
}

} // namespace

namespace {

constexpr int ChannelView = ViewNumber(View::Channels);
constexpr int ContactView = ViewNumber(View::Contacts);

// The app-data import saves through the main window's command, and its codeplug becomes
// the working one: unsaved changes of the open codeplug, as an edit would leave them. A copy
// keeps the working lists where the views hold them; it is made whole or not at all.
appdata::ImportHooks AppDataImportHooks(MainWindow* w) {
    appdata::ImportHooks hooks;
    hooks.save = [w] {
        if (QAction* save = w->commandAction(u"mnuFileSave"_s)) save->trigger();
    };
    hooks.takeOver = [w](std::unique_ptr<Codeplug> imported) {
        if (!WithinMemory(MemoryTask::Import, [&] { CopyCodeplug(Cur, *imported); })) return false;
        static_cast<BandLimits&>(Program()) = BandLimitsOf(Cur.CodeplugSettings.Band);
        w->ShowListByData();
        return true;
    };
    return hooks;
}

// Connects a tool command of the menus to the window it opens, through the shell's checks.
void connectTool(MainWindow* w, const QString& command, std::function<void()> open) {
    w->connectCommand(command,
                      [command, open = std::move(open)] { RunToolCommand(command, open); });
}

} // namespace

void ApplySwitchedContactColumns(ListGrids* grids) {
    if (!grids) return;
    for (GridView* grid : grids->findChildren<GridView*>()) {
        if (grid->view() != ContactView) continue;
        // Grid column c is table column c - 1: column 0 holds the row labels.
        for (const auto& [column, width] : SwitchedContactColumns(Program().ExtendedFlags)) {
            grid->setColumnHidden(column - 1, width == 0);
            if (width > 0) grid->setColumnWidth(column - 1, TwipsToPixels(width));
        }
    }
}

void ConnectToolCommands(MainWindow& window) {
    MainWindow* w = &window;
    connectTool(w, u"MnuSetCom"_s, [w] {
        PortDialog dialog(w);
        dialog.exec();
    });
    connectTool(w, u"MnuToolRec"_s, [w] {
        RecordWindow dialog(w);
        dialog.exec();
    });
    connectTool(w, u"MnuToolMode"_s, [w] {
        ModeDialog dialog(w);
        dialog.exec();
    });
    connectTool(w, u"MnuToolIn"_s, [w] {
        if (ShowMessageBox(w, QMessageBox::NoIcon, ImportCompatibilityNote(),
                           QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return;
        ImportDialog dialog(
            Cur, ShellCsvSettings(),
            [w] {
                int view = Program().CurrentView;
                w->grids()->ReShowGridData(view);
            },
            w);
        dialog.exec();
    });
    connectTool(w, u"MnuToolOut"_s, [w] {
        ExportDialog dialog(Cur, ShellCsvSettings(), w);
        dialog.exec();
    });
    connectTool(w, u"MnuToolAprs"_s, [w] { OpenAprsLogWindow(w); });
    MainWindow::RegisterTreeDialog(u"Frm_APRS"_s, OpenAprsSettingsPage);
    connectTool(w, u"mnujsondata"_s, [w] {
        appdata::AppDataDialog dialog(Cur, Program().CodeplugBandCode, w, AppDataImportHooks(w));
        dialog.exec();
    });
    connectTool(w, u"MnuToolExtended"_s, [w] {
        SwitchDialog dialog(SwitchForm::Kind::Extended, w);
        dialog.exec();
        // Also after Cancel: the widths then match the unchanged switches.
        ApplySwitchedContactColumns(w->grids());
    });
    w->connectCommand(u"MnuToolAnnex"_s, [w] {
        RunAnnexCommand(
            [w] {
                SwitchDialog dialog(SwitchForm::Kind::Annex, w);
                dialog.exec();
                return dialog.form().saved();
            },
            [w] { w->LoadShowTree(); });
    });
    connectTool(w, u"MnuTool_Satellite"_s, [w] {
        SatelliteDialog dialog(Cur, Comm(), w);
        dialog.exec();
    });
    w->connectCommand(u"MnuToolDefaultCH"_s,
                      [w] { RunDefaultChannelCommand([w] { OpenRecordEditor(ChannelView, w); }); });
    connectTool(w, u"MnuHelpAbout"_s, [w] {
        AboutDialog dialog(w);
        dialog.exec();
    });
    // No compiled help here: the help item opens the HTML page shipped with the program.
    if (!HelpPagePath().isEmpty()) {
        w->connectCommand(u"MnuHelpContent"_s, [] {
            const QString page = HelpPagePath();
            if (!page.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(page));
        });
    }
}

} // namespace hrx
