// The picture window: a read of the standby picture from the simulated radio shows it, and
// the buttons and the progress bar come back when the exchange ends.

#include "tools/pictures/ui/picturewindow.h"

#include "linktestenv.h"
#include "simradio.h"

#include "link/linkstate.h"
#include "link/picturetransfer.h"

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
