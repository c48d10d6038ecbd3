// The switch, mode and about dialogs as thin views, and the tool commands from the main
// window's menus: which commands are live, what their windows change afterwards.

#include "windowfixture.h"

#include "../../shell/shellprogramdirs.h"
#include "app/ui/aboutdialog.h"
#include "app/ui/gridview.h"
#include "app/ui/listgrids.h"
#include "app/ui/mainwindow.h"
#include "app/ui/modedialog.h"
#include "app/ui/switchdialog.h"
#include "app/ui/toolwiring.h"
#include "core/lists/views.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/mysetup.h"
#include "core/services/reporter.h"
#include "exchange/appdata/ui/appdatadialog.h"
#include "exchange/csv/ui/exportdialog.h"
#include "exchange/csv/ui/importdialog.h"
#include "link/linkstate.h"
#include "shell/filefolders.h"
#include "shell/programinstance.h"
#include "shell/shellsettings.h"
#include "shell/ui/messagebox.h"
#include "shell/ui/recordeditors.h"
#include "support/messageboxes.h"
#include "support/qstringprint.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Runs `act` on the next modal dialog once it is shown.
template <typename Dialog> void onNextDialog(std::function<void(Dialog*)> act) {
    // The zero timer is queued before the dialog exists. The caller then triggers a command that
    // blocks in the dialog's own event loop, and the timer fires inside that loop. So this must be
    // called before the step that opens the dialog. `act` is copied because the function has long
    // returned by then.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // A failed assertion leaves just this lambda, so `act` is never called with a null dialog.
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

// Runs the dialogs on their own, without a main window. The program's global state is shared by
// all tests of the process, so the fixture resets or restores the parts that would carry over.
class ToolDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        dirs_ = std::make_unique<test::ShellProgramDirs>();
        // The dialogs take their captions from the language file, so the shipped English one is
        // copied into the test's own data folder. The tests below compare against its texts.
        test::ShellProgramDirs::write(dirs_->dataFile(u"language/english.ini"_s),
                                      test::ShellProgramDirs::read(QStringLiteral(HRX_DATA_DIR) +
                                                                   u"/language/english.ini"_s));
        Shell() = ShellState{};
        logWas_ = Link().LogOn;
    }
    void TearDown() override {
        Link().LogOn = logWas_;
        // The viewer is registered statically and its lambda refers to a local counter of the
        // test, so it must not outlive that test.
        AboutDialog::SetLogViewer({});
        dirs_.reset();
    }

    std::unique_ptr<test::ShellProgramDirs> dirs_;
    bool logWas_ = false;
};

TEST_F(ToolDialogs, SwitchDialogShowsTheSwitchesAndOnlyOkStoresTheClickedBoxes) {
    // A value other than 0 and 1, to show two things: any such switch counts as ticked, and
    // storing the other form leaves the 5 alone instead of turning it into 1.
    Program().ExtendedFlags[1] = 5;
    {
        SwitchDialog dialog(SwitchForm::Kind::Extended);
        EXPECT_EQ(dialog.windowTitle(), u"Extended Functions"_s);
        EXPECT_EQ(dialog.findChild<QLabel*>(u"Label1"_s)->text(), u"Digital Contact List"_s);
        EXPECT_EQ(dialog.okButton()->text(), u"OK"_s);
        EXPECT_EQ(dialog.box(0)->text(), u"City"_s);
        EXPECT_TRUE(dialog.box(1)->isChecked());
        // Box 3 is ticked on screen, but Cancel follows, so flag 3 must still be 0 after the
        // block.
        dialog.box(3)->click();
        dialog.cancelButton()->click();
    }
    EXPECT_EQ(Program().ExtendedFlags[3], 0);

    // The second form shares the flag array with the first but starts further on: its box 0 is
    // flag 5, as the check after OK shows. It also has no "Label1" heading.
    SwitchDialog dialog(SwitchForm::Kind::Annex);
    EXPECT_EQ(dialog.findChild<QLabel*>(u"Label1"_s), nullptr);
    EXPECT_EQ(dialog.box(4)->text(), u"Analog APRS RX(If board is installed)"_s);
    dialog.box(0)->click();
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Program().ExtendedFlags[5], 1);
    EXPECT_EQ(Program().ExtendedFlags[1], 5) << "the other form's switches as they were";
    // OK writes the switch file at its full fixed size, not just the flags of the form that was
    // open.
    EXPECT_EQ(test::ShellProgramDirs::read(dirs_->userFile(u"Init.EXT"_s)).size(),
              ExtendedFileSize);
}

TEST_F(ToolDialogs, ModeDialogStoresTheTickedBoxesOnOk) {
    Program().IsDefaultEdition = false;
    ModeDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), u"Mode Select"_s);
    EXPECT_EQ(dialog.box(0)->text(), u"Channel Name/TX Freq/RX Freq is  not unique"_s);
    EXPECT_FALSE(dialog.box(1)->isChecked());
    dialog.box(1)->click();
    dialog.okButton()->click();
    // One click must arrive in two places: the running state holds the number 1 and the setup file
    // the text "1". Box 0 was not touched, so its switch stays 0.
    EXPECT_EQ(Shell().Blind, 1);
    EXPECT_EQ(ReadMySetupKey(u"blind"_s), u"1"_s);
    EXPECT_EQ(Program().SameName, 0);
}

TEST_F(ToolDialogs, AboutDialogShowsItsTextsAndOkSetsTheLogFromItsBox) {
    Link().LogOn = true;
    {
        // The second and third numbers are joined without a point between them: {2, 1, 12} reads
        // "2.112", not "2.1.12".
        AboutDialog dialog(nullptr, {2, 1, 12});
        EXPECT_EQ(dialog.windowTitle(), u"About"_s);
        EXPECT_EQ(dialog.versionLabel()->text(), u"Version 2.112"_s);
        EXPECT_EQ(dialog.titleLabel()->text(), u"CP_5N3"_s);
        // The box starts unticked although logging is on; it does not mirror the current state.
        // That is why the plain OK further down switches logging off, while closing by the title
        // bar leaves it on.
        EXPECT_FALSE(dialog.logBox()->isChecked());
        EXPECT_FALSE(dialog.showLogButton()->isEnabled()) << "no log viewer registered";
        dialog.reject(); // the title bar's close
    }
    EXPECT_TRUE(Link().LogOn);
    {
        AboutDialog dialog;
        dialog.okButton()->click();
    }
    EXPECT_FALSE(Link().LogOn);

    int viewerOpened = 0;
    // Registered before the dialog is made, since the button's state is checked right after
    // construction. The earlier dialog had no viewer and its button was disabled.
    AboutDialog::SetLogViewer([&viewerOpened](QWidget*) { ++viewerOpened; });
    AboutDialog dialog;
    ASSERT_TRUE(dialog.showLogButton()->isEnabled());
    dialog.showLogButton()->click();
    EXPECT_EQ(viewerOpened, 1);
    dialog.logBox()->click();
    dialog.okButton()->click();
    EXPECT_TRUE(Link().LogOn);
}

// Runs the same dialogs through the main window's menu actions, so that the tests also cover what
// a command does before its dialog opens and after it closes.
class ToolMenuCommands : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A fatal assertion in the base set-up returns from that function alone. Without this
        // check the window would be shown on a half-prepared fixture.
        if (HasFatalFailure()) return;
        ShowWindow(ConnectToolCommands);
    }
    void TearDown() override {
        // The default-channel test registers an editor that refers to its own locals. The
        // registration is global, so it is cleared here before a later test can call it.
        RegisterRecordEditor(ViewNumber(View::Channels), {});
        WindowFixture::TearDown();
        qunsetenv("HRX_DATA_DIR");
    }

    QAction* command(const QString& name) const { return window_->commandAction(name); }
    GridView* contactGrid() const { return window_->grids()->Grid(ViewNumber(View::Contacts)); }
};

TEST_F(ToolMenuCommands, CommandsWithTheirWindowsAreLiveAndLaterOnesStayDisabled) {
    for (const QString& name :
         {u"MnuSetCom"_s, u"MnuToolIn"_s, u"MnuToolOut"_s, u"MnuToolMode"_s, u"MnuToolExtended"_s,
          u"MnuToolAnnex"_s, u"MnuToolDefaultCH"_s, u"MnuHelpAbout"_s, u"MnuTool_Satellite"_s,
          u"MnuToolAprs"_s, u"MnuToolRec"_s, u"mnujsondata"_s})
        EXPECT_TRUE(command(name)->isEnabled()) << name.toStdString();
    for (const QString& name :
         {u"MnuModelInfo"_s, u"MnuToolUpdate"_s, u"MnuToolBootImage"_s, u"MnuToolCHPic"_s,
          u"MnuToolCHPic1"_s, u"MnuToolZoneHide"_s, u"MnuToolChannel"_s, u"MnuHelpAutoTest"_s})
        EXPECT_FALSE(command(name)->isEnabled()) << name.toStdString();
    // This item is hidden altogether, unlike the ones above, which are merely disabled.
    EXPECT_FALSE(command(u"MnuHelpContent"_s)->isVisible());
}

TEST_F(ToolMenuCommands, ExtendedSetsTheContactColumnsAfterOkAndAfterCancel) {
    GridView* grid = contactGrid();
    ASSERT_NE(grid, nullptr);
    // Table column 3 is grid column 4, the City column of switch 0.
    ASSERT_TRUE(grid->isColumnHidden(3));
    // The action is queued first because `trigger()` returns only after the dialog has closed; the
    // checks below it therefore see the finished result.
    onNextDialog<SwitchDialog>([](SwitchDialog* d) {
        d->box(0)->click();
        d->okButton()->click();
    });
    command(u"MnuToolExtended"_s)->trigger();
    EXPECT_FALSE(grid->isColumnHidden(3));
    // Integer division: 3500 / 15 gives a width of 233.
    EXPECT_EQ(grid->columnWidth(3), 3500 / 15);

    // Cancel re-applies the widths of the unchanged switches.
    grid->setColumnHidden(3, true);
    // The column was hidden by hand just above, so its return proves that the widths were applied
    // again. The click would turn switch 0 off, but Cancel drops it and the flag stays 1.
    onNextDialog<SwitchDialog>([](SwitchDialog* d) {
        d->box(0)->click();
        d->cancelButton()->click();
    });
    command(u"MnuToolExtended"_s)->trigger();
    EXPECT_FALSE(grid->isColumnHidden(3));
    EXPECT_EQ(Program().ExtendedFlags[0], 1);
}

TEST_F(ToolMenuCommands, OptionsRebuildTheTreeOnOkEvenWithoutAChange) {
    QTreeWidget* tree = window_->tree();
    // A mark on the first node: a rebuilt tree has none.
    constexpr int MarkRole = Qt::UserRole + 100;
    tree->topLevelItem(0)->setData(0, MarkRole, true);
    // Fetches the first node anew at each call. A rebuild deletes the old items, so a pointer kept
    // from before would dangle.
    const auto marked = [tree] {
        return tree->topLevelItemCount() > 0 && tree->topLevelItem(0)->data(0, MarkRole).toBool();
    };
    onNextDialog<SwitchDialog>([](SwitchDialog* d) { d->cancelButton()->click(); });
    command(u"MnuToolAnnex"_s)->trigger();
    EXPECT_TRUE(marked()) << "Cancel leaves the tree";

    onNextDialog<SwitchDialog>([](SwitchDialog* d) { d->okButton()->click(); });
    command(u"MnuToolAnnex"_s)->trigger();
    EXPECT_FALSE(marked());
    // `marked()` is also false for an empty tree, so this makes sure that the tree was filled
    // again and not just cleared.
    EXPECT_GT(tree->topLevelItemCount(), 0);
}

TEST_F(ToolMenuCommands, TheDefaultChannelCommandOpensTheChannelEditorInTemplateMode) {
    int opened = 0;
    bool templateMode = false;
    RegisterRecordEditor(ViewNumber(View::Channels), [&](QWidget*) {
        ++opened;
        templateMode = Program().IsDefaultChannelMode;
    });
    command(u"MnuToolDefaultCH"_s)->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(templateMode);
    EXPECT_FALSE(Program().IsDefaultChannelMode);
}

TEST_F(ToolMenuCommands, TheCsvExportCommandWritesTheChosenFilesAndReportsCompletion) {
    const QString path = user_.filePath(u"ids.csv"_s);
    QString message;
    onNextDialog<ExportDialog>([path, &message](ExportDialog* d) {
        d->pathBox(ListKind::RadioIds)->setText(path);
        // Queued before the click because the export shows its completion box from within
        // `click()`, which does not return until that box is closed.
        onNextDialog<QMessageBox>([&message](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        d->exportButton()->click();
    });
    command(u"MnuToolOut"_s)->trigger();
    EXPECT_EQ(message, u"Export Complete!"_s);
    EXPECT_TRUE(test::ShellProgramDirs::read(path).startsWith("\""));
}

// The export lets the window process its events, so a box to answer is waited for.
void onNextMessageBox(std::function<void(QMessageBox*)> act) {
    // A zero timer could fire while the export is still processing events and no box is up yet.
    // This one looks every 10 ms and queues itself again until a message box is the active modal
    // window, so it must be used only where a box will surely come.
    QTimer::singleShot(10, [act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            act(box);
        else
            onNextMessageBox(act);
    });
}

// One message ends the export, and the bar has gone with the files to its end.
TEST_F(ToolMenuCommands, TheAppDataCommandExportsWithTheKeyBoxesUnticked) {
    const QString path = user_.filePath(u"set.LSTJ"_s);
    QStringList messages;
    // Start values that no finished export can leave, so the checks fail if the dialog's action
    // never ran.
    int barValue = -1, barMaximum = -1;
    onNextDialog<appdata::AppDataDialog>([&](appdata::AppDataDialog* d) {
        EXPECT_FALSE(d->arc4Box()->isChecked());
        // One answer is scripted for two boxes: the question takes the Yes, and the completion box
        // after it is still recorded, as the two texts checked below show.
        test::MessageBoxAnswerer boxes({QMessageBox::Yes});
        d->exportTo(path);
        messages = boxes.texts();
        barValue = d->progressBar()->value();
        barMaximum = d->progressBar()->maximum();
    });
    command(u"mnujsondata"_s)->trigger();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], u"Export Complete!"_s); // after the question
    EXPECT_EQ(barMaximum, 91);                     // the files of a set without the key files
    EXPECT_EQ(barValue, barMaximum);
    EXPECT_FALSE(test::ShellProgramDirs::read(path).contains("ARC4s.json"));
    // The exported file is a list of the set's file names, one to a line with CR LF at the end,
    // and the contacts' file comes last.
    EXPECT_TRUE(test::ShellProgramDirs::read(path).endsWith("RxContacts.json\r\n"));
}

TEST_F(ToolMenuCommands, TheAppDataImportTakesTheImportedCodeplugOver) {
    const QString path = user_.filePath(u"set.LSTJ"_s);
    // The smallest set the import needs here: two data files and, beside them, the list that names
    // them.
    test::ShellProgramDirs::write(user_.filePath(u"machine.json"_s),
                                  "[\r\n{\"id\":\"2\",\"type\":\"K530TR\"}\r\n]\r\n");
    test::ShellProgramDirs::write(user_.filePath(u"zones.json"_s),
                                  "[\r\n{\"ID\":\"1\",\"ZoneName\":\"Imported\"}\r\n]\r\n");
    test::ShellProgramDirs::write(path, "machine.json\r\nzones.json\r\n");
    QString message;
    // Neither the question nor the completion shows an icon.
    QList<QMessageBox::Icon> icons;
    onNextDialog<appdata::AppDataDialog>([&](appdata::AppDataDialog* d) {
        EXPECT_TRUE(d->importButton()->isEnabled());
        // The handlers are nested in the order of the boxes. The one for the completion box is
        // queued before Yes is clicked, because that click lets the import go on to its end.
        onNextMessageBox([&](QMessageBox* question) {
            onNextMessageBox([&](QMessageBox* done) {
                message = done->text();
                icons << done->icon();
                done->accept();
            });
            icons << question->icon();
            question->button(QMessageBox::Yes)->click();
        });
        d->importFrom(path);
    });
    command(u"mnujsondata"_s)->trigger();
    EXPECT_EQ(message, u"Import Complete!"_s);
    EXPECT_EQ(icons, (QList<QMessageBox::Icon>{QMessageBox::NoIcon, QMessageBox::NoIcon}));
    // The ids in the file count from 1 and the table from 0, so the zone with ID "1" lands in
    // `zones[0]`.
    EXPECT_EQ(Cur.zones[0].ZoneName.text(), u"Imported"_s);
    // The band code and the text shown for it must change together; a code taken over alone would
    // leave the old text standing.
    EXPECT_EQ(Program().CodeplugBandCode, 2);
    EXPECT_EQ(Program().ModelBandText, GetBandModeText(2));
}

// With HRX_SCREENSHOT_DIR set (run under a real display server such as Xvfb), the app-data
// dialog with its import button live is saved there as a picture.
TEST_F(ToolDialogs, AppDataDialogScreenshot) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    // The two callbacks do nothing, but with them the dialog has somewhere to hand an import,
    // which makes its import button live.
    appdata::AppDataDialog dialog(Cur, 0, nullptr,
                                  {[] {}, [](std::unique_ptr<Codeplug>) { return true; }});
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.importButton()->isEnabled());
    ASSERT_TRUE(dialog.grab().save(QDir(dir).filePath(u"appdata-dialog.png"_s)));
}

TEST_F(ToolMenuCommands, TheCsvImportCommandShowsItsNoteThenTheModalDialog) {
    int dialogs = 0;
    // Cancel at the note must end the command. Nothing is queued here for an import dialog, so one
    // that opened anyway would find no answer.
    onNextDialog<QMessageBox>([](QMessageBox* box) {
        EXPECT_TRUE(box->text().endsWith(u"should be done in the same CPS.\r\n"_s));
        box->button(QMessageBox::Cancel)->click();
    });
    command(u"MnuToolIn"_s)->trigger();

    QString message;
    onNextDialog<QMessageBox>([&](QMessageBox* box) {
        box->button(QMessageBox::Ok)->click();
        // Queued after the click but before this handler returns: the note closes first, and the
        // timer then fires in the event loop of the import dialog that follows.
        onNextDialog<ImportDialog>([&](ImportDialog* d) {
            ++dialogs;
            EXPECT_TRUE(d->isModal());
            onNextDialog<QMessageBox>([&message](QMessageBox* b) {
                message = b->text();
                b->accept();
            });
            d->importButton()->click(); // no file chosen: the dialog stays
            EXPECT_TRUE(d->isVisible());
            // The failed import left the dialog open, so it has to be closed here for the blocked
            // `trigger()` to return.
            d->reject();
        });
    });
    command(u"MnuToolIn"_s)->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(message, u"No file was chosen: nothing was imported."_s);
}

// The first CSV or app-data file dialog starts beside the open codeplug's file, not where the
// program was started; once a kind has a folder of its own, it starts there.
TEST_F(ToolMenuCommands, TheFirstListFileDialogsStartBesideTheCodeplug) {
    const QString radios = QDir(user_.path()).filePath(u"radios"_s);
    const QString lists = QDir(user_.path()).filePath(u"lists"_s);
    ASSERT_TRUE(QDir().mkpath(radios) && QDir().mkpath(lists));
    // The path alone counts: "mine.rdt" is never created, just its folder.
    Program().CurrentFile = radios + u"/mine.rdt"_s;
    Program().FileUntitled = false;
    // Where the file dialog that `click` opens in the dialog of `command` starts (after the
    // note that the CSV import shows first, answered with OK).
    const auto startOf = [this](const QString& command, std::function<void(QDialog*)> click,
                                bool noteFirst = false) {
        // Returned unchanged if no file dialog comes up, so that a failed comparison says what
        // went wrong.
        QString folder = u"(no file dialog)"_s;
        const auto onDialog = [&folder, click] {
            // Asks for a plain QDialog so that one helper serves all three commands; each `click`
            // function casts to the dialog that its command opens, so the two must be passed as a
            // matching pair.
            onNextDialog<QDialog>([&folder, click](QDialog* d) {
                onNextDialog<QFileDialog>([&folder](QFileDialog* files) {
                    folder = files->directory().absolutePath();
                    files->reject();
                });
                click(d);
                // `click(d)` returns once the file dialog has been rejected. The outer dialog is
                // then closed too, or the command would not return and `folder` could not be read.
                d->reject();
            });
        };
        if (noteFirst)
            onNextDialog<QMessageBox>([onDialog](QMessageBox* box) {
                box->button(QMessageBox::Ok)->click();
                onDialog();
            });
        else
            onDialog();
        window_->commandAction(command)->trigger();
        return folder;
    };
    const auto csvExport = [](QDialog* d) { static_cast<ExportDialog*>(d)->listButton()->click(); };
    const auto csvImport = [](QDialog* d) { static_cast<ImportDialog*>(d)->listButton()->click(); };
    const auto appData = [](QDialog* d) {
        static_cast<appdata::AppDataDialog*>(d)->exportButton()->click();
    };

    EXPECT_EQ(startOf(u"MnuToolOut"_s, csvExport), radios);
    EXPECT_EQ(startOf(u"MnuToolIn"_s, csvImport, true), radios);
    EXPECT_EQ(startOf(u"mnujsondata"_s, appData), radios);

    // A file's path is remembered by its folder: ".../lists/Channels.CSV" makes the next CSV
    // dialog start in ".../lists".
    RememberFileFolder(FileKind::Csv, lists + u"/Channels.CSV"_s);
    EXPECT_EQ(startOf(u"MnuToolOut"_s, csvExport), lists);
    EXPECT_EQ(startOf(u"mnujsondata"_s, appData), radios); // a kind of its own
    // The folders are kept in the user's settings, which outlast this test; left there, they would
    // change where the dialogs of later tests start.
    QSettings(u"CP_5N3"_s, u"CP_5N3"_s).remove(u"FileFolders"_s);
}

// The boxes of a report, of the CSV import's note and of the app-data export all carry the
// program's caption as their title.
TEST_F(ToolMenuCommands, MessageBoxesCarryTheProgramsCaption) {
    // Setting an empty sink hands back the one in use, which is put back below so that later tests
    // report as before.
    const ReportSink previous = SetReportSink(ReportSink());
    ShowReportsInMessageBoxes();
    // The answers are used in the order of the boxes: OK for the report, Cancel for the note, Yes
    // for the export's question. The fourth box, the completion, has no scripted answer but is
    // counted all the same.
    test::MessageBoxAnswerer boxes({QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes});
    Report(u"A report"_s, ReportIcon::Warning);
    command(u"MnuToolIn"_s)->trigger(); // the note, cancelled
    onNextDialog<appdata::AppDataDialog>(
        [&](appdata::AppDataDialog* d) { d->exportTo(user_.filePath(u"set.LSTJ"_s)); });
    command(u"mnujsondata"_s)->trigger();
    SetReportSink(previous);
    EXPECT_EQ(boxes.shown.size(), 4); // the report, the note, the question, the completion
    // The expected list is the caption repeated once for each box shown, so a single box with
    // another title fails the comparison.
    EXPECT_EQ(boxes.titles(), QStringList(boxes.shown.size(), u"CP_5N3"_s));
    EXPECT_EQ(boxes.icons().value(0), QMessageBox::Warning);
}

} // namespace
} // namespace hrx
