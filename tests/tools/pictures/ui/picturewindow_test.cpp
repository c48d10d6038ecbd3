// The picture window: a read of the standby picture from the simulated radio shows it, and
// the buttons and the progress bar come back when the exchange ends; the buttons' focus tips.

#include "tools/pictures/ui/picturewindow.h"

#include "../../shippedtips.h"
#include "linktestenv.h"
#include "simradio.h"

#include "link/linkstate.h"
#include "link/picturetransfer.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

TEST(PictureWindow, ReadFromTheRadioShowsThePicture) {
    LinkEnv env;
    SimRadio radio;
    QByteArray picture(PicAreaBytes, '\0');
    for (int i = 0; i < picture.size(); i += 2)
        picture[i] = char(0xF8); // red
    radio.setBytes(PicAreaStart(1), picture);
    Link().ComPort = radio.slavePath();
    Picture() = RadioPicture{};

    PictureWindow window(1);
    EXPECT_EQ(window.windowTitle(), window.form().caption());
    ASSERT_TRUE(window.StartExchange(KindPictureRead));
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

// Each button shows its quick-help tip, from the window's own node, when it takes the focus.
TEST(PictureWindow, ButtonsShowTheirTipsOnFocus) {
    LinkEnv env;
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
