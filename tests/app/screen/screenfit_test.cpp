// Every window of the program on a 1366 x 768 screen: each opens inside the available area,
// the main window comes back where it was left, the CSV dialogs' file boxes can be read and
// the transfer choice shows its whole title. The program runs on a screen of that size (see
// CMakeLists.txt); with HRX_SCREENSHOT_DIR set under a real display server of that size the
// main window, the channel editor and the CSV export dialog are saved as pictures.

#include "app/ui/commandwiring.h"
#include "app/ui/toolwiring.h"
#include "app/ui/windowfixture.h"
#include "codec/codecstate.h"
#include "core/lists/views.h"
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
#include "exchange/csv/ui/exportdialog.h"
#include "exchange/csv/ui/importdialog.h"
#include "linkwindows/ui/showlogwindow.h"
#include "linkwindows/ui/transferchoicedialog.h"
#include "shell/programinstance.h"
#include "shell/ui/pathfield.h"
#include "shell/ui/recordeditors.h"
#include "shell/ui/screenfit.h"
#include "shell/viewstate.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

QRect AvailableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

struct SeenWindow {
    QString name;
    QRect frame;
};

class ScreenFit : public test::WindowFixture {
protected:
    static void SetUpTestSuite() {
        WindowFixture::SetUpTestSuite();
        FitWindowsAsShown();
        RegisterChannelEditors();
        RegisterListEditors();
        RegisterIdListEditors();
        RegisterSignallingDialogs(&MainWindow::RegisterTreeDialog);
        RegisterKeyEditors();
        RegisterContactEditors();
        RegisterDtmfTwoToneDialogs(&MainWindow::RegisterTreeDialog);
        RegisterDigitalEditors(&MainWindow::RegisterTreeDialog);
        MainWindow::RegisterTreeDialog(u"Frm_OneKey"_s, OpenHotKeyDialogWithContactTypes);
        MainWindow::RegisterTreeDialog(u"Frm_TxAlias"_s, OpenTalkerAliasDialog);
        MainWindow::RegisterTreeDialog(u"Frm_Master_Id"_s, OpenMasterIdDialog);
        MainWindow::RegisterTreeDialog(u"Frm_Friend"_s, OpenFriendsDialog);
        MainWindow::RegisterTreeDialog(u"Frm_Opt"_s, OpenOptionsDialog);
    }
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        ShowWindow([](MainWindow& w) {
            ConnectFileAndRadioCommands(w);
            ConnectToolCommands(w);
        });
        FinishStartup();
        QApplication::processEvents();
    }

    // Runs `open` and closes each window it shows (answering message boxes with OK), noting
    // where each window other than a message box was.
    std::vector<SeenWindow> closeEachWindowOf(const std::function<void()>& open) {
        std::vector<SeenWindow> seen;
        QList<QPointer<QWidget>> noted;
        const auto sweep = [&] {
            bool any = false;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w == window_.get() || !w->isVisible() || w->windowType() == Qt::Popup ||
                    w->windowType() == Qt::ToolTip)
                    continue;
                any = true;
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box && !noted.contains(w)) {
                    noted << w;
                    seen.push_back(
                        {QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName(),
                         w->frameGeometry()});
                }
                if (box) {
                    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                        ok->click();
                    else
                        box->reject();
                } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
                    dialog->reject();
                } else {
                    w->close();
                }
            }
            return any;
        };
        QTimer sweeper;
        QObject::connect(&sweeper, &QTimer::timeout, sweep);
        sweeper.start(20);
        open();
        QElapsedTimer clock;
        clock.start();
        do
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        while (sweep() && clock.elapsed() < 5000);
        return seen;
    }

    // Runs `open`, which shows a modal dialog, and `inspect` on that dialog before closing it.
    static void WhileModal(const std::function<void()>& open,
                           const std::function<void(QWidget*)>& inspect) {
        bool inspected = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            inspected = modal != nullptr;
            if (!modal) return;
            inspect(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
        open();
        EXPECT_TRUE(inspected);
    }
};

TEST_F(ScreenFit, EveryWindowOpensInsideTheAvailableArea) {
    const QRect area = AvailableArea();
    ASSERT_EQ(area.size(), QSize(1366, 768));
    std::vector<SeenWindow> seen{{u"the main window"_s, window_->frameGeometry()}};
    const auto add = [&](const std::function<void()>& open) {
        for (SeenWindow& w : closeEachWindowOf(open))
            seen.push_back(std::move(w));
    };
    MainWindow* main = window_.get();
    // The record editor of every view, on its first record.
    for (int view = 0; view <= ViewNumber(View::RxBlackList); ++view)
        add([view, main] {
            Program().CurrentView = view;
            Views().CurrentViewRow[view] = 1;
            OpenRecordEditor(view, main);
        });
    // The dialog of every node of the tree.
    QStringList keys;
    for (QTreeWidgetItemIterator it(window_->tree()); *it; ++it)
        keys << (*it)->data(0, Qt::UserRole).toString();
    for (const QString& key : keys)
        add([key, main] { main->NodeClick(key); });
    // The windows of the menus.
    for (const QString& command :
         {u"MnuSetCom"_s, u"MnuToolRec"_s, u"MnuToolMode"_s, u"MnuToolIn"_s, u"MnuToolOut"_s,
          u"MnuToolAprs"_s, u"mnujsondata"_s, u"MnuToolExtended"_s, u"MnuTool_Satellite"_s,
          u"MnuHelpAbout"_s})
        if (QAction* action = window_->commandAction(command)) add([action] { action->trigger(); });
    add([main] { OpenFiveToneDialog(main); });
    add([main] { OpenDtmfDialog(main); });
    add([main] { OpenTwoToneDialog(main); });
    add([main] { OpenAlarmDialog(main); });
    add([main] { OpenBulkFlagDialog(BulkFlag::ZoneHide, main); });
    add([main] { OpenBulkFlagDialog(BulkFlag::ChannelTalkerAlias, main); });
    add([main] { OpenShowLogWindow(main); });
    add([main] { OpenTransferChoice(main, true, false, {}); });

    QStringList outside;
    for (const SeenWindow& w : seen)
        if (!area.contains(w.frame))
            outside << u"%1 at %2,%3 %4x%5"_s.arg(w.name)
                           .arg(w.frame.x())
                           .arg(w.frame.y())
                           .arg(w.frame.width())
                           .arg(w.frame.height());
    EXPECT_TRUE(outside.isEmpty()) << outside.join(u"\n"_s).toStdString();
    // The big editors were among them.
    QStringList names;
    for (const SeenWindow& w : seen)
        names << w.name;
    for (const QString& name :
         {u"ChannelEditorDialog"_s, u"OptionsDialog"_s, u"FiveToneDialog"_s, u"ZoneEditorDialog"_s,
          u"ScanListEditorDialog"_s, u"ExportDialog"_s, u"ImportDialog"_s, u"AprsLogDialog"_s})
        EXPECT_FALSE(names.filter(name).isEmpty()) << name.toStdString();
}

// A page the screen has no room for scrolls inside the window.
TEST_F(ScreenFit, ATooLargeWindowScrollsItsContents) {
    QDialog dialog(window_.get());
    auto* layout = new QVBoxLayout(&dialog);
    auto* tall = new QPushButton(u"Tall"_s);
    tall->setMinimumSize(400, 2000);
    layout->addWidget(tall);
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(AvailableArea().contains(dialog.frameGeometry()));
    EXPECT_TRUE(tall->isVisibleTo(&dialog));
    auto* frame = qobject_cast<QScrollArea*>(tall->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->verticalScrollBar()->isVisible());
    // And a page that fits is shown whole.
    Program().CurrentView = 0;
    Views().CurrentViewRow[0] = 1;
    WhileModal([this] { OpenRecordEditor(ViewNumber(View::Channels), window_.get()); },
               [](QWidget* editor) {
                   const auto* page = editor->findChild<QScrollArea*>(u"Frame23"_s);
                   ASSERT_NE(page, nullptr);
                   // At 1366 pixels the channel editor's page is as wide as it wants.
                   EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
               });
}

TEST_F(ScreenFit, TheMainWindowComesBackWhereItWasLeftWithinTheScreen) {
    // The first start fills the available area, frame and all.
    EXPECT_TRUE(AvailableArea().contains(window_->frameGeometry()));
    EXPECT_GT(window_->frameGeometry().height(), AvailableArea().height() * 9 / 10);

    window_->move(120, 60);
    window_->resize(900, 560);
    ASSERT_TRUE(window_->close());
    window_.reset();
    ShowWindow();
    EXPECT_EQ(window_->pos(), QPoint(120, 60));
    EXPECT_EQ(window_->size(), QSize(900, 560));

    // Left on a larger screen, or beyond this one: brought inside.
    for (const QRect& left : {QRect(0, 0, 1920, 1080), QRect(2000, 900, 800, 500)}) {
        ASSERT_TRUE(window_->close());
        window_.reset();
        StoreMainWindowPlace(left);
        ShowWindow();
        EXPECT_TRUE(AvailableArea().contains(window_->frameGeometry()))
            << left.x() << "," << left.y() << " " << left.width() << "x" << left.height();
    }
}

TEST_F(ScreenFit, CsvFileBoxesShowTheNameShortenedAndThePathAsTip) {
    const QString path =
        QDir(user_.path())
            .filePath(
                u"exports/a folder with a rather long name/another level below it/radio ids.csv"_s);
    const auto check = [&](QDialog& dialog, QLineEdit* box) {
        box->setText(path);
        dialog.show();
        QApplication::processEvents();
        auto* field = dynamic_cast<PathField*>(box);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), path); // what the form keeps and the file dialog starts from
        EXPECT_EQ(field->toolTip(), path);
        EXPECT_GE(field->width(), 20 * field->fontMetrics().averageCharWidth());
        const QString shown = field->shownText();
        EXPECT_NE(shown, path);
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(path.left(4))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(u".csv"_s)) << shown.toStdString();
        EXPECT_LE(field->fontMetrics().horizontalAdvance(shown), field->width());
    };
    {
        ExportDialog dialog(Cur, CsvSettings{}, window_.get());
        check(dialog, dialog.pathBox(ListKind::RadioIds));
        const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            EXPECT_TRUE(dialog.grab().save(QDir(dir).filePath(u"csvexport-file.png"_s)));
        }
    }
    {
        ImportDialog dialog(Cur, CsvSettings{}, {}, window_.get());
        check(dialog, dialog.pathBox(ListKind::RadioIds));
    }
}

TEST_F(ScreenFit, TheTransferChoiceIsAsWideAsItsTitle) {
    TransferChoiceDialog dialog(Comm(), false, false, window_.get());
    dialog.show();
    QApplication::processEvents();
    QFont bold = dialog.font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    // The title in bold, and room for the icon and the three buttons beside it, each two
    // lines wide.
    EXPECT_GE(dialog.width(), fm.horizontalAdvance(dialog.windowTitle()) + 8 * fm.height());
}

// Run under a display server of 1366 x 768 with HRX_SCREENSHOT_DIR set: the whole screen with
// the main window at its first start, then with the channel editor over it.
TEST_F(ScreenFit, Screenshots) {
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "HRX_SCREENSHOT_DIR not set";
    const auto settle = [] {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1500)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    settle();
    QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_TRUE(screen->grabWindow(0).save(QDir(dir).filePath(u"main-1366x768.png"_s)));
    Program().CurrentView = 0;
    Views().CurrentViewRow[0] = 1;
    WhileModal([this] { OpenRecordEditor(ViewNumber(View::Channels), window_.get()); },
               [&](QWidget*) {
                   settle();
                   EXPECT_TRUE(screen->grabWindow(0).save(
                       QDir(dir).filePath(u"channeleditor-1366x768.png"_s)));
               });
}

} // namespace
} // namespace hrx
