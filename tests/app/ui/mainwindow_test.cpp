// The main window as the program shows it after start-up: caption, tree, first view, the
// command table, the tree's view switching and the close with and without unsaved changes
// (through the file commands' question, as the program wires it).

#include "windowfixture.h"

#include "app/ui/commandwiring.h"
#include "app/ui/listgrids.h"
#include "app/ui/mainwindow.h"
#include "app/ui/progresswindow.h"
#include "core/lists/views.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "core/services/mysetup.h"
#include "core/services/reporter.h"
#include "files/container.h"
#include "shell/categorytree.h"
#include "shell/filecommands.h"
#include "shell/fontchoice.h"
#include "shell/helptips.h"
#include "shell/languagechoice.h"
#include "shell/programinstance.h"
#include "shell/shellsettings.h"
#include "shell/showprogress.h"
#include "shell/startup.h"
#include "shell/ui/messagebox.h"
#include "support/messageboxes.h"
#include "support/stubsibling.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <deque>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

class ShellMainWindow : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        ShowWindow();
        FinishStartup();
        answerer_.callOnTimeout([this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            questions_ << box->text();
            // A question beyond the script is turned down (and shows in questions_).
            if (answers_.empty()) {
                box->reject();
                return;
            }
            box->button(answers_.front())->click();
            answers_.pop_front();
        });
    }
    void TearDown() override {
        answerer_.stop();
        WindowFixture::TearDown();
    }

    // Answers the coming message boxes in turn, one button each, and keeps their texts.
    void answerQuestions(std::deque<QMessageBox::StandardButton> buttons) {
        answers_ = std::move(buttons);
        questions_.clear();
        answerer_.start(10);
    }
    static QString saveQuestion() { return ReadLanguageFileText("MSG", 9001).trimmed(); }
    static QString saveConfirmation(const QString& name) {
        return u'"' + name + u'"' + GetLanguageText("OTHER", 99114);
    }

    QTimer answerer_;
    std::deque<QMessageBox::StandardButton> answers_;
    QStringList questions_;
};

TEST_F(ShellMainWindow, ComesUpWithCaptionTreeAndTheChannelView) {
    EXPECT_TRUE(
        window_->windowTitle().startsWith(u"CP_5N3[:UHF{400 - 480 MHz} VHF{136 - 174 MHz}]["_s));
    EXPECT_TRUE(window_->windowTitle().contains(u":new.rdt]"_s));
    QTreeWidget* tree = window_->tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), u"CP_5N3"_s);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(root->childCount(), 3) << "no NXDN group without NXDN support";
    EXPECT_EQ(Program().CurrentView, 0);
    EXPECT_TRUE(window_->grids()->MoveUpAction()->isVisible());
    // The shipped help-tip file of English shows the quick-help pane and its menu item.
    EXPECT_FALSE(window_->quickHelpPane()->isHidden());
    EXPECT_TRUE(window_->commandAction(u"MnuViewQuickHelp"_s)->isVisible());
}

// The tree is as wide as its longest label (within half the window) and scrolls sideways when
// the user makes it narrower.
TEST_F(ShellMainWindow, TheTreeShowsItsLabelsWhole) {
    QTreeWidget* tree = window_->tree();
    tree->expandAll();
    const QFontMetrics metrics = tree->fontMetrics();
    int widest = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        widest = std::max(widest, metrics.horizontalAdvance((*it)->text(0)) +
                                      tree->indentation() * (depth + 1));
    }
    ASSERT_LT(widest, window_->width() / 2) << "the labels fit in half the window";
    EXPECT_GE(tree->viewport()->width(), widest);
    EXPECT_FALSE(tree->header()->stretchLastSection());
    EXPECT_NE(tree->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(ShellMainWindow, CommandsWithoutAHandlerAreDisabledUntilConnected) {
    for (const QString& name :
         {u"mnuFileOpen"_s, u"mnuProRead"_s, u"MnuToolIn"_s, u"MnuHelpAbout"_s})
        EXPECT_FALSE(window_->commandAction(name)->isEnabled()) << name.toStdString();
    EXPECT_TRUE(window_->commandAction(u"mnuFileExit"_s)->isEnabled());
    EXPECT_FALSE(window_->commandAction(u"MnuSetLanguage"_s)->isVisible())
        << "the language item belongs to one edition only";
    EXPECT_FALSE(window_->commandAction(u"MnuHelpAutoTest"_s)->isVisible());

    int opened = 0;
    window_->connectCommand(u"mnuFileOpen"_s, [&opened] { ++opened; });
    QAction* open = window_->commandAction(u"mnuFileOpen"_s);
    EXPECT_TRUE(open->isEnabled());
    open->trigger();
    EXPECT_EQ(opened, 1);
}

// Save As has the desktop's keys; where the platform defines none (a bare window manager),
// the usual Ctrl+Shift+S. No other command of the window shares them.
TEST_F(ShellMainWindow, SaveAsHasTheDesktopsShortcut) {
    QList<QKeySequence> expected = QKeySequence::keyBindings(QKeySequence::SaveAs);
    if (expected.isEmpty()) expected = {QKeySequence(u"Ctrl+Shift+S"_s)};
    QAction* saveAs = window_->commandAction(u"mnuFileSaveAs"_s);
    EXPECT_EQ(saveAs->shortcuts(), expected);
    EXPECT_EQ(window_->commandAction(u"mnuFileSave"_s)->shortcut(), QKeySequence(u"Ctrl+S"_s));
    for (const QAction* other : window_->findChildren<QAction*>()) {
        if (other == saveAs) continue;
        for (const QKeySequence& key : other->shortcuts()) {
            EXPECT_FALSE(expected.contains(key)) << other->objectName().toStdString();
        }
    }
}

TEST_F(ShellMainWindow, TreeNodesSwitchViewsAndTheMoveArrows) {
    window_->NodeClick(u"N3"_s);
    EXPECT_EQ(Program().CurrentView, 3);
    EXPECT_FALSE(window_->grids()->MoveUpAction()->isVisible());
    window_->NodeClick(u"N19"_s);
    EXPECT_EQ(Program().CurrentView, 19);
    EXPECT_TRUE(window_->grids()->MoveUpAction()->isVisible());
    // Group nodes and the black-list group change nothing.
    window_->NodeClick(u"NP"_s);
    window_->NodeClick(u"N41"_s);
    EXPECT_EQ(Program().CurrentView, 19);
    window_->NodeClick(u"C1724"_s);
    EXPECT_EQ(Program().CurrentView, 17);
    EXPECT_EQ(Program().CurrentListPage, 24);

    int opened = 0;
    MainWindow::RegisterTreeDialog(u"Frm_Opt"_s, [&opened](QWidget*) { ++opened; });
    window_->NodeClick(u"N21"_s);
    EXPECT_EQ(opened, 1);
    MainWindow::RegisterTreeDialog(u"Frm_Opt"_s, {});
}

// The quick-help pane shows the tip of the view on screen: after a click on its node, and
// when the window becomes active again after a dialog (here one that named its own tip) and
// after a refill that rebuilt the tree.
TEST_F(ShellMainWindow, TheQuickHelpShowsTheTipOfTheViewOnScreen) {
    const auto pane = [this] {
        return window_->quickHelpPane()->findChild<QPlainTextEdit*>(u"Text_QH"_s)->toPlainText();
    };
    const auto tipOf = [](int view) {
        const int node = FindHelpNode(0, ViewHelpTag(view));
        return node < 0 ? QString() : HelpTips().HelpNodes[size_t(node)].TipText;
    };
    const std::pair<const char16_t*, int> nodes[] = {
        {u"N0", 0},   {u"N9", 9},    {u"N18", 18}, {u"N39", 23}, {u"N5", 5},   {u"N33", 7},
        {u"N4", 4},   {u"N6", 6},    {u"N8", 8},   {u"N10", 10}, {u"N11", 11}, {u"N14", 14},
        {u"N16", 16}, {u"N19", 19},  {u"N32", 20}, {u"N36", 21}, {u"N37", 22}, {u"N42", 25},
        {u"N43", 26}, {u"C170", 17}, {u"N400", 24}};
    QString previous;
    for (const auto& [key, view] : nodes) {
        window_->NodeClick(QString::fromUtf16(key));
        ASSERT_EQ(Program().CurrentView, view);
        const QString tip = tipOf(view);
        EXPECT_FALSE(tip.isEmpty()) << view;
        EXPECT_NE(tip, previous) << view;
        EXPECT_EQ(pane(), tip) << QString::fromUtf16(key).toStdString();
        previous = tip;
    }

    // As the user selects a node in the tree, and as the window becomes active again.
    const auto select = [this](const QString& key) {
        for (QTreeWidgetItemIterator it(window_->tree()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == key)
                window_->tree()->setCurrentItem(*it);
    };
    const auto activate = [this] {
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(window_.get(), &activation);
    };
    window_->activateWindow();
    QElapsedTimer clock;
    clock.start();
    while (!window_->isActiveWindow() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(window_->isActiveWindow());

    select(u"N39"_s);
    ASSERT_EQ(pane(), tipOf(23));
    MainWindow::RegisterTreeDialog(u"Frm_Opt"_s, [](QWidget*) { SetFormHelpNode(u"FrmModel"_s); });
    select(u"N21"_s); // a dialog's node stays selected after its dialog closed
    EXPECT_NE(pane(), tipOf(23));
    activate();
    EXPECT_EQ(pane(), tipOf(23));
    MainWindow::RegisterTreeDialog(u"Frm_Opt"_s, {});

    select(u"N9"_s);
    SetFormHelpNode(u"FrmModel"_s);
    window_->ShowListByData(); // as after the band-mode dialog: the tree is built anew
    activate();
    EXPECT_EQ(pane(), tipOf(9));
}

TEST_F(ShellMainWindow, WhileTheProgressDisplayIsShownTheTreeOnlyHandsOver) {
    Reset_Show_Progress();
    Add_Show_Progress_Stage(10);
    Start_Show_Progress(u"Loading"_s);
    EXPECT_TRUE(window_->progressWindow()->isVisible());
    window_->NodeClick(u"N5"_s);
    EXPECT_EQ(Program().CurrentView, 0);
    EndShow_Progress();
    EXPECT_FALSE(window_->progressWindow()->isVisible());
    window_->NodeClick(u"N5"_s);
    EXPECT_EQ(Program().CurrentView, 5);
}

TEST_F(ShellMainWindow, TheFirstProgressDisplayMakesItsWindow) {
    // Nothing at start shows the display, so its window is not made then.
    EXPECT_TRUE(window_->findChildren<ProgressWindow*>().isEmpty());
    Reset_Show_Progress();
    Add_Show_Progress_Stage(4);
    Start_Show_Progress(u"Loading"_s);
    const QList<ProgressWindow*> made = window_->findChildren<ProgressWindow*>();
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made.front(), window_->progressWindow());
    EXPECT_TRUE(made.front()->isVisible());
    EXPECT_EQ(made.front()->text(), u"Loading"_s);
    EndShow_Progress();
    EXPECT_FALSE(made.front()->isVisible());
    EXPECT_EQ(window_->findChildren<ProgressWindow*>().size(), 1);
}

TEST_F(ShellMainWindow, AWindowClosedBeforeAnyProgressLeavesNoViewBehind) {
    window_.reset();
    // The counters run without a view; a view left by the window would be used after its end.
    Reset_Show_Progress();
    Add_Show_Progress_Stage(2);
    Start_Show_Progress(u"Loading"_s);
    EXPECT_TRUE(ProgressShown());
    Next_Show_Progress_Index();
    EndShow_Progress();
    EXPECT_FALSE(ProgressShown());
}

TEST_F(ShellMainWindow, LanguageReloadKeepsTheView) {
    window_->NodeClick(u"N2"_s);
    ApplyLanguage(4);
    window_->Form_ReLoad();
    EXPECT_EQ(Program().CurrentView, 2);
    EXPECT_EQ(window_->tree()->topLevelItem(0)->text(0), u"CP_5N3"_s);
}

TEST_F(ShellMainWindow, CloseWithoutChangesWritesSettingsAndPosition) {
    ConnectFileAndRadioCommands(*window_);
    answerQuestions({});
    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(questions_.isEmpty()) << questions_.join(u"|"_s).toStdString();
    QFile setting(user_.filePath(u"Setting.ini"_s));
    ASSERT_TRUE(setting.open(QIODevice::ReadOnly));
    // A fresh folder's flags (zero) go back as read, "highunit" or not.
    EXPECT_EQ(setting.readAll(), QByteArray::fromHex("0000000000000000"));
    QSettings settings(u"CP_5N3"_s, u"CP_5N3"_s);
    bool ok = false;
    const double width = settings.value(u"Settings/MainWidth"_s).toString().toDouble(&ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(int(width), window_->width() * 15);
}

TEST_F(ShellMainWindow, CloseWithChangesAsksAndCancelKeepsTheWindow) {
    const ChannelData saved = Cur.ChannelData[0];
    ConnectFileAndRadioCommands(*window_);
    Cur.ChannelData[0].Name.set(u"Changed"_s);
    answerQuestions({QMessageBox::Cancel});
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(questions_, QStringList{saveQuestion()});
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(Cur.ChannelData[0].Name.text(), u"Changed"_s);
    EXPECT_FALSE(QFile::exists(user_.filePath(u"temp"_s)));

    answerQuestions({QMessageBox::No});
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(questions_, QStringList{saveQuestion()});
    Cur.ChannelData[0] = saved;
}

// The window itself neither asks nor saves: without the file commands' question it keeps
// unsaved changes open instead of dropping them.
TEST_F(ShellMainWindow, WithoutTheCloseQuestionChangesKeepTheWindowOpen) {
    const ChannelData saved = Cur.ChannelData[0];
    Cur.ChannelData[0].Name.set(u"Changed"_s);
    answerQuestions({});
    EXPECT_FALSE(window_->close());
    EXPECT_TRUE(questions_.isEmpty()) << questions_.join(u"|"_s).toStdString();
    EXPECT_TRUE(window_->isVisible());

    Cur.ChannelData[0] = saved;
    EXPECT_TRUE(window_->close());
}

TEST_F(ShellMainWindow, YesSavesANamedFileBeforeClosing) {
    const ChannelData saved = Cur.ChannelData[0];
    Program().CurrentFile = user_.filePath(u"kept.rdt"_s);
    Program().FileUntitled = false;
    ConnectFileAndRadioCommands(*window_);
    Cur.ChannelData[0].Name.set(u"Changed"_s);
    // Yes to the question, then OK to the save command's confirmation.
    answerQuestions({QMessageBox::Yes, QMessageBox::Ok});
    // "File saved." comes through the reporter; without a sink it goes to the log.
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(questions_, (QStringList{saveQuestion(), saveConfirmation(u"kept.rdt"_s)}));
    EXPECT_TRUE(QFile::exists(user_.filePath(u"kept.rdt"_s)));
    EXPECT_EQ(Shell().LastFile, user_.filePath(u"kept.rdt"_s));
    EXPECT_EQ(ReadMySetupKey(u"LastFile"_s), user_.filePath(u"kept.rdt"_s));
    Cur.ChannelData[0] = saved;
    Pre.ChannelData[0] = saved;
}

// The caption marks unsaved changes as they are made, and a save clears the mark without
// dropping the version text.
TEST_F(ShellMainWindow, TheCaptionMarksUnsavedChangesAndKeepsItsVersion) {
    const ChannelData saved = Cur.ChannelData[0];
    Program().CurrentFile = user_.filePath(u"kept.rdt"_s);
    Program().FileUntitled = false;
    ConnectFileAndRadioCommands(*window_);
    EXPECT_TRUE(window_->windowTitle().endsWith(u"[*]"_s));
    EXPECT_FALSE(window_->isWindowModified());

    Cur.ChannelData[0].Name.set(u"Changed"_s);
    window_->grids()->RedrawRow(
        ViewNumber(View::Channels),
        ViewNumber(View::RadioIds)); // as an editor does once it stored the record
    EXPECT_TRUE(window_->isWindowModified());

    answerQuestions({QMessageBox::Ok});
    window_->commandAction(u"mnuFileSave"_s)->trigger();
    EXPECT_FALSE(window_->isWindowModified());
    const QString version = GetLanguageText("OTHER", 2200) + u' ' + ProgramVersionText();
    EXPECT_TRUE(window_->windowTitle().contains(u":"_s + user_.filePath(u"kept.rdt"_s) + u"]"_s));
    EXPECT_TRUE(window_->windowTitle().contains(version)) << window_->windowTitle().toStdString();
    EXPECT_TRUE(window_->windowTitle().endsWith(u"[*]"_s));
    Cur.ChannelData[0] = saved;
    Pre.ChannelData[0] = saved;
}

TEST_F(ShellMainWindow, YesWithAFailedSaveKeepsTheWindowOpen) {
    const ChannelData saved = Cur.ChannelData[0];
    // A path below a plain file cannot be written.
    QFile blocker(user_.filePath(u"blocker"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Program().CurrentFile = user_.filePath(u"blocker/kept.rdt"_s);
    Program().FileUntitled = false;
    ConnectFileAndRadioCommands(*window_);
    Cur.ChannelData[0].Name.set(u"Changed"_s);
    answerQuestions({QMessageBox::Yes, QMessageBox::Ok});
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(questions_, (QStringList{saveQuestion(), saveConfirmation(u"kept.rdt"_s)}));
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(Cur.ChannelData[0].Name.text(), u"Changed"_s) << "the changes are still there";
    // Start-up left "Setting.ini" empty; only the unload writes its 8 bytes.
    EXPECT_EQ(QFileInfo(user_.filePath(u"Setting.ini"_s)).size(), 0) << "the window unloaded";
    EXPECT_TRUE(Shell().LastFile.isEmpty());

    answerQuestions({QMessageBox::No});
    EXPECT_TRUE(window_->close());
    Cur.ChannelData[0] = saved;
}

// An import has no file of its own: the caption names it as after a read, with the mark of
// unsaved work, and the window does not close over it unasked.
TEST_F(ShellMainWindow, AnImportIsMarkedUnsavedUnderTheUntitledName) {
    const test::StubSiblingFamily family;
    const QString club = user_.filePath(u"Club.rdt"_s);
    {
        QFile f(club);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::StubSiblingFile());
    }
    Program().CurrentFile = user_.filePath(u"kept.rdt"_s);
    Program().FileUntitled = false;
    const auto opened = OpenCodeplugFile(club, Cur, Pre, true, SystemCodePageName(), Program());
    ASSERT_TRUE(opened);
    TakeOpenedFile(*opened);
    window_->ShowListByData();
    EXPECT_TRUE(window_->windowTitle().contains(u":new.rdt]"_s))
        << window_->windowTitle().toStdString();
    EXPECT_TRUE(window_->isWindowModified());
    EXPECT_FALSE(window_->close());
}

// A save onto a path where a directory stands: the file text, then the file and the system's
// reason, in a warning. With HRX_SCREENSHOT_DIR set (under a real display server such as
// Xvfb) the box is saved there as a picture.
TEST_F(ShellMainWindow, ASaveThatCannotBeWrittenNamesTheFileAndWhy) {
    const QString folder = user_.filePath(u"Radio.rdt"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    Program().CurrentFile = folder;
    Program().FileUntitled = false;
    ConnectFileAndRadioCommands(*window_);
    const ReportSink previous = SetReportSink(ReportSink());
    ShowReportsInMessageBoxes();
    const QString shots = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    test::MessageBoxAnswerer boxes({QMessageBox::Ok}, [&shots](QMessageBox* box) {
        if (!shots.isEmpty() && box->icon() == QMessageBox::Warning) {
            EXPECT_TRUE(box->grab().save(QDir(shots).filePath(u"save-error.png"_s)));
        }
    });
    window_->commandAction(u"mnuFileSave"_s)->trigger();
    SetReportSink(previous);
    EXPECT_EQ(boxes.texts(),
              (QStringList{saveConfirmation(u"Radio.rdt"_s),
                           ProgramText(1030) + u"\r\n"_s + folder + u": Is a directory"_s}));
    EXPECT_EQ(boxes.icons().value(1), QMessageBox::Warning);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// A setting that cannot be kept is noted on the status line, with its file and the reason.
TEST_F(ShellMainWindow, ASettingThatCannotBeKeptIsNotedOnTheStatusLine) {
    ASSERT_TRUE(QDir().mkpath(MySetupPath()));
    EXPECT_TRUE(ChooseFont({u"Noto Sans"_s}, 0));
    EXPECT_EQ(window_->statusBar()->currentMessage(),
              u"The settings could not be saved in "_s + MySetupPath() + u": Is a directory"_s);
}

} // namespace
} // namespace hrx
