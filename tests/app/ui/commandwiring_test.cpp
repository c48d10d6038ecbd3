// The file and radio commands on the main window: a read from the simulated radio started
// from the Read command, its questions answered in the window's own dialogs, ends with the
// radio's channels in the channel view; the radio-information read and the model window of
// the tree; the close question goes through the Save command.

#include "simradio.h"

#include "windowfixture.h"

#include "app/ui/commandwiring.h"
#include "app/ui/gridview.h"
#include "app/ui/listgrids.h"
#include "app/ui/mainwindow.h"
#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "core/lists/views.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "files/changes.h"
#include "link/codeplugexchange.h"
#include "link/linkstate.h"
#include "linkwindows/ui/modelinfowindow.h"
#include "linkwindows/ui/radioinfowindow.h"
#include "linkwindows/ui/transferchoicedialog.h"
#include "shell/programinstance.h"
#include "shell/startup.h"
#include "shell/viewmodel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

class ShellCommandWiring : public test::WindowFixture {
protected:
    void BeforeStart() override {
        previous_ = SetReportSink([this](const QString& text) { reports << text; });
    }
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        ShowWindow(ConnectFileAndRadioCommands);
        FinishStartup();
    }
    void TearDown() override {
        answerer_.stop();
        window_.reset();
        SetReportSink(previous_);
        Link() = LinkState{};
        WindowFixture::TearDown();
    }

    // Answers every message box with `button` and accepts the transfer choice as it stands.
    void answerDialogs(QMessageBox::StandardButton button) {
        answerer_.disconnect();
        QObject::connect(&answerer_, &QTimer::timeout, [this, button] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions << box->text();
                if (QAbstractButton* b = box->button(button)) b->click();
            } else if (auto* choice = qobject_cast<TransferChoiceDialog*>(modal)) {
                questions << u"TRANSFER"_s;
                choice->accept();
            }
        });
        answerer_.start(10);
    }
    static bool RunUntil(const std::function<bool()>& done, int limitMs = 60000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < limitMs)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }
    QString channelRow(int row) const {
        ViewModel* m = window_->grids()->Grid(ViewNumber(View::Channels))->viewModel();
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->data(m->index(row - 1, c)).toString();
        return cells.join(u'|');
    }

    QTimer answerer_;
    QStringList questions;
    QStringList reports;
    ReportSink previous_;
};

TEST_F(ShellCommandWiring, ReadFromTheWindowShowsTheRadiosChannels) {
    for (const QString& name : {u"mnuFileNew"_s, u"mnuFileOpen"_s, u"mnuFileSave"_s,
                                u"mnuFileSaveAs"_s, u"mnuProRead"_s, u"MnuProWrite"_s})
        EXPECT_TRUE(window_->commandAction(name)->isEnabled()) << name.toStdString();

    test::SimRadio radio;
    ASSERT_TRUE(radio.isOpen());
    {
        auto source = std::make_unique<Codeplug>();
        InitCodeplugDefaults(*source);
        ChannelData& ch = source->ChannelData[0];
        ch.Valid = 1;
        ch.RX_Fre = 439.125;
        ch.Name.set(u"Sim One"_s);
        CodecState encoded;
        encoded.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
        ASSERT_TRUE(SetAllCommData(*source, encoded));
        radio.loadMarkedLines(encoded);
    }
    Link().ComPort = radio.slavePath();
    Link().Timeouts.readMs = 25;
    Comm().CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    ASSERT_FALSE(channelRow(1).contains(u"Sim One"_s));

    answerDialogs(QMessageBox::Ok);
    window_->commandAction(u"mnuProRead"_s)->trigger();
    ASSERT_TRUE(RunUntil([&] { return !reports.isEmpty() && !CodeplugExchange::Busy(); }))
        << reports.join(u"|"_s).toStdString();
    EXPECT_EQ(reports, QStringList{GetLanguageText("OTHER", 2004)});
    EXPECT_EQ(questions, (QStringList{GetLanguageText("OTHER", 99105), u"TRANSFER"_s}));
    EXPECT_TRUE(channelRow(1).contains(u"Sim One"_s)) << channelRow(1).toStdString();
    EXPECT_TRUE(channelRow(1).contains(u"439.125"_s)) << channelRow(1).toStdString();
    EXPECT_FALSE(IsDataChanged(Cur, Pre));
    EXPECT_TRUE(window_->windowTitle().contains(u":new.rdt]"_s));

    // With HRX_SCREENSHOT_DIR set (under a real display server such as Xvfb), the window
    // after the read is saved there as a picture.
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        window_->resize(1280, 800);
        window_->show();
        QApplication::processEvents();
        EXPECT_TRUE(window_->grab().save(QDir(dir).filePath(u"after-read.png"_s)));
    }
}

TEST_F(ShellCommandWiring, ModelInformationNodeOpensItsWindowModally) {
    window_->NodeClick(u"N20"_s);
    auto* info = window_->findChild<ModelInfoWindow*>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_NE(info->windowModality(), Qt::NonModal);
    EXPECT_EQ(info->boxText(0), u"CP_5N3"_s);
    EXPECT_EQ(info->boxText(2), u"V1.01"_s);
    info->close();
}

// While the radio information is read, no progress window covers the main window: the window
// itself takes no other command (no tree dialog, no menu command, no close) until the read
// ended, here with Cancel to the question of a radio that does not answer.
TEST_F(ShellCommandWiring, TheWindowTakesNoOtherCommandWhileTheRadioInformationIsRead) {
    test::SimRadio radio;
    ASSERT_TRUE(radio.isOpen());
    radio.silent = true;
    Link().ComPort = radio.slavePath();
    Link().Timeouts.readMs = 25;
    window_->NodeClick(u"N27"_s);
    ASSERT_TRUE(CodeplugExchange::Busy());
    EXPECT_FALSE(window_->tree()->isEnabled());
    EXPECT_FALSE(window_->grids()->isEnabled());
    EXPECT_FALSE(window_->menuBar()->isEnabled());

    window_->NodeClick(u"N20"_s);
    EXPECT_EQ(window_->findChild<ModelInfoWindow*>(), nullptr);
    window_->commandAction(u"mnuProRead"_s)->trigger(); // as its shortcut would
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u"|"_s).toStdString();
    EXPECT_FALSE(window_->close());
    EXPECT_TRUE(window_->isVisible());

    answerDialogs(QMessageBox::Cancel);
    ASSERT_TRUE(RunUntil([&] { return !CodeplugExchange::Busy() && !reports.isEmpty(); }));
    // The failure's text, then the reason on a line of its own.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].section(u'\n', 0, 0), GetLanguageText("OTHER", 2008));
    EXPECT_TRUE(window_->tree()->isEnabled());
    EXPECT_TRUE(window_->menuBar()->isEnabled());
    window_->NodeClick(u"N20"_s);
    EXPECT_NE(window_->findChild<ModelInfoWindow*>(), nullptr);
}

// A radio-information read that succeeds shows the radio's record in its window; with
// HRX_SCREENSHOT_DIR set (under a real display server) the window is saved there.
TEST_F(ShellCommandWiring, RadioInformationReadShowsItsWindow) {
    test::SimRadio radio;
    ASSERT_TRUE(radio.isOpen());
    radio.setBytes(0x4F8002C, "01");
    radio.setBytes(0x4F80030, "2024051400000001");
    radio.setBytes(0x4F80040, "2024-05-14");
    radio.setBytes(0x4F80050, "05-1-E-1");
    radio.setBytes(0x4F80060, "2025-02-03");
    radio.setBytes(0x4F80070, "D-0042");
    radio.setBytes(0x4F80080, "2024-06-01");
    radio.setBytes(0x4F80090, "2024-06-20");
    radio.setBytes(0x4F800A0, "Kim");
    radio.setBytes(0x4F800B0, "New battery and antenna");
    Link().ComPort = radio.slavePath();
    Link().Timeouts.readMs = 25;
    window_->NodeClick(u"N27"_s);
    RadioInfoWindow* info = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        info = window_->findChild<RadioInfoWindow*>();
        return info && info->isVisible() && !CodeplugExchange::Busy();
    })) << reports.join(u"|"_s).toStdString();
    EXPECT_EQ(info->box(1)->text(), u"2024051400000001"_s);
    EXPECT_EQ(info->box(4)->text(), u"New battery and antenna"_s);
    EXPECT_EQ(info->box(11)->text(), u"Kim"_s);
    EXPECT_TRUE(window_->tree()->isEnabled());

    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QApplication::processEvents();
        EXPECT_TRUE(info->grab().save(QDir(dir).filePath(u"radioinfo.png"_s)));
    }
    info->close();
}

TEST_F(ShellCommandWiring, CloseWithChangesAsksAndYesGoesThroughSave) {
    const ChannelData saved = Cur.ChannelData[0];
    const QString file = user_.filePath(u"kept.rdt"_s);
    Program().CurrentFile = file;
    Program().FileUntitled = false;
    Cur.ChannelData[0].Name.set(u"Changed"_s);
    // Yes to the question, Cancel to the save's confirmation: the window stays, nothing is
    // written.
    QObject::connect(&answerer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        questions << box->text();
        box->button(questions.size() == 1 ? QMessageBox::Yes : QMessageBox::Cancel)->click();
    });
    answerer_.start(10);
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(questions.value(1), u"\"kept.rdt\""_s + GetLanguageText("OTHER", 99114));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(window_->isVisible());
    Cur.ChannelData[0] = saved;
}

} // namespace
} // namespace hrx
