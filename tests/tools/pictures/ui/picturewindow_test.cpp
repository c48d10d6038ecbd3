// The picture window against the simulated radio: a read of the standby picture shows it;
// every picture kind is written to its own area and read back; a radio that stops answering,
// sends half a reply or a block with a wrong sum ends the exchange after the Retry or Cancel
// question with the failure text, the picture and the codeplug as they were and the port
// closed; and the buttons show their focus tips.

#include "tools/pictures/ui/picturewindow.h"

#include "../../../shell/windowlinkenv.h"
#include "../../shippedtips.h"
#include "simradio.h"

#include "link/codeplugexchange.h"
#include "link/linkstate.h"
#include "shell/programinstance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

// The radio's area of each picture kind, 40,960 bytes each.
constexpr uint32_t AreaStart[] = {0x3F80000, 0x4000000, 0x4080000};
constexpr int AreaBytes = 40960;

bool WaitUntil(const std::function<bool()>& done, int limitMs = 30000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Runs the window's exchange to its end: the buttons come back and the link is free. Each
// Retry or Cancel question is answered Cancel, its text kept in `asked`.
bool RunExchange(PictureWindow& window, ExchangeKind kind, QStringList* asked = nullptr) {
    if (!window.StartExchange(kind)) return false;
    return WaitUntil([&] {
        for (QMessageBox* box : window.findChildren<QMessageBox*>()) {
            if (box->property("answered").toBool()) continue;
            box->setProperty("answered", true);
            if (asked) *asked << box->text();
            box->button(QMessageBox::Cancel)->click();
        }
        return window.button(PictureButton::Write)->isEnabled() && !CodeplugExchange::Busy();
    });
}

QByteArray Pattern(int seed) {
    QByteArray b(AreaBytes, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(i * 7 + seed + i / 4096);
    return b;
}

} // namespace

TEST(PictureWindow, ReadFromTheRadioShowsThePicture) {
    WindowLinkEnv env;
    SimRadio radio;
    QByteArray picture(AreaBytes, '\0');
    for (int i = 0; i < picture.size(); i += 2)
        picture[i] = char(0xF8); // red
    radio.setBytes(AreaStart[1], picture);
    Link().ComPort = radio.slavePath();
    Picture() = RadioPicture{};

    PictureWindow window(1);
    EXPECT_EQ(window.windowTitle(), window.form().caption());
    ASSERT_TRUE(window.StartExchange(ExchangeKind::PictureRead));
    EXPECT_FALSE(window.button(PictureButton::Write)->isEnabled());
    EXPECT_TRUE(window.progressBar()->isVisibleTo(&window));

    QEventLoop loop;
    QObject::connect(&radio, &SimRadio::transferEnded, &loop,
                     [&] { QTimer::singleShot(50, &loop, &QEventLoop::quit); });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();

    EXPECT_TRUE(Picture().loaded);
    EXPECT_EQ(Picture().data, picture);
    EXPECT_TRUE(window.button(PictureButton::Write)->isEnabled());
    EXPECT_FALSE(window.progressBar()->isVisibleTo(&window));
    const QLabel* display = window.findChild<QLabel*>(u"Picture1"_s);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->pixmap().toImage().pixel(10, 10), qRgb(248, 0, 0));
    EXPECT_TRUE(env.reports.isEmpty());
    Picture() = RadioPicture{};
}

// Each kind goes to its own area, block by block in address order, and comes back whole; the
// codeplug is not touched and the port is free after each exchange.
TEST(PictureWindow, EveryPictureKindIsWrittenAndReadBack) {
    WindowLinkEnv env;
    SimRadio radio;
    radio.erased = 0xFF;
    Link().ComPort = radio.slavePath();
    const auto codeplug = std::make_unique<Codeplug>(Cur);
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        radio.written.clear();
        radio.readAddresses.clear();
        Picture() = RadioPicture{Pattern(kind), true};
        PictureWindow window(kind);
        ASSERT_TRUE(RunExchange(window, ExchangeKind::PictureWrite));
        EXPECT_EQ(radio.bytes(AreaStart[kind], AreaBytes), Pattern(kind));
        const std::vector<uint32_t> written = WithoutResends(radio.written);
        ASSERT_EQ(written.size(), 2560u);
        EXPECT_EQ(written.front(), AreaStart[kind]);
        EXPECT_EQ(written.back(), AreaStart[kind] + AreaBytes - 16);
        EXPECT_TRUE(std::is_sorted(written.begin(), written.end()));
        EXPECT_EQ(radio.frames.back(), "END");
        EXPECT_TRUE(PortIsFree(radio.slavePath()));

        Picture() = RadioPicture{};
        ASSERT_TRUE(RunExchange(window, ExchangeKind::PictureRead));
        EXPECT_TRUE(Picture().loaded);
        EXPECT_EQ(Picture().data, Pattern(kind));
        EXPECT_EQ(radio.readAddresses.front(), AreaStart[kind]);
        EXPECT_EQ(radio.readAddresses.back(), AreaStart[kind] + AreaBytes - 16);
        EXPECT_TRUE(PortIsFree(radio.slavePath()));
    }
    // The areas lie apart: each write left the others as they were.
    EXPECT_EQ(radio.bytes(AreaStart[0] + AreaBytes, 16), QByteArray(16, '\xFF'));
    EXPECT_EQ(radio.bytes(AreaStart[1] + AreaBytes, 16), QByteArray(16, '\xFF'));
    EXPECT_TRUE(env.reports.isEmpty());
    EXPECT_TRUE(Cur == *codeplug);
    Picture() = RadioPicture{};
}

TEST(PictureWindow, RadioFaultsEndWithTheFailureTextAndThePortClosed) {
    using Action = SimRadio::Action;
    struct Case {
        const char* what;
        ExchangeKind kind;
        QByteArray frame; // the first bytes of the frame the radio answers badly
        Action action;
        const char* message;
    };
    // The fifth block of the first standby picture's area: 'R' or 'W' and its address.
    const QByteArray read5("R\x04\0\0\x40", 5);
    const QByteArray write5("W\x04\0\0\x40", 5);
    const Case cases[] = {
        {"read, no answer", ExchangeKind::PictureRead, read5, Action::Drop, "T2006"},
        {"read, half a reply", ExchangeKind::PictureRead, read5, Action::Half, "T2006"},
        {"read, wrong sum", ExchangeKind::PictureRead, read5, Action::CorruptSum, "T2006"},
        {"write, no answer", ExchangeKind::PictureWrite, write5, Action::Drop, "T2007"},
        {"write, half the identify reply", ExchangeKind::PictureWrite, QByteArray(1, '\x02'),
         Action::Half, "T2007"},
    };
    WindowLinkEnv env(10); // every case waits out its time-outs three times
    const auto codeplug = std::make_unique<Codeplug>(Cur);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.reports.clear();
        SimRadio radio;
        radio.setBytes(AreaStart[1], Pattern(3));
        radio.filter = [&](const QByteArray& frame) {
            return frame.startsWith(c.frame) ? c.action : Action::Answer;
        };
        Link().ComPort = radio.slavePath();
        const RadioPicture before{Pattern(5), true};
        Picture() = before;
        PictureWindow window(1);
        QStringList asked;
        ASSERT_TRUE(RunExchange(window, c.kind, &asked));
        EXPECT_EQ(asked, QStringList{u"T2003"_s});
        EXPECT_EQ(env.reports, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(std::count_if(radio.frames.begin(), radio.frames.end(),
                                [&](const QByteArray& f) { return f.startsWith(c.frame); }),
                  3);
        EXPECT_EQ(Picture().data, before.data) << "nothing of a failed read is taken";
        EXPECT_FALSE(window.progressBar()->isVisibleTo(&window));
        EXPECT_TRUE(PortIsFree(radio.slavePath()));
        EXPECT_TRUE(Cur == *codeplug);
    }
    Picture() = RadioPicture{};
}

// Each button shows its quick-help tip, from the window's own node, when it takes the focus.
TEST(PictureWindow, ButtonsShowTheirTipsOnFocus) {
    WindowLinkEnv env;
    ShippedTips tips;
    ASSERT_TRUE(tips.loaded);
    PictureWindow window(0);
    EXPECT_EQ(ShippedTips::currentWindow(), u"Frm_Pic"_s);
    const std::pair<PictureButton, const char16_t*> buttons[] = {
        {PictureButton::OpenPicture, u"OpenPicture"},
        {PictureButton::OpenBin, u"OpenBin"},
        {PictureButton::SaveBin, u"SaveBin"},
        {PictureButton::Read, u"ReadPicture"},
        {PictureButton::Write, u"WritePicture"}};
    for (const auto& [button, tag] : buttons) {
        const QString tip = ShippedTips::tipOf(QString::fromUtf16(tag));
        ASSERT_FALSE(tip.isEmpty()) << QString::fromUtf16(tag).toStdString();
        tips.shown.clear();
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(window.button(button), &in);
        EXPECT_EQ(tips.shown, QStringList{tip}) << QString::fromUtf16(tag).toStdString();
    }
}
