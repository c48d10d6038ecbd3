/*
 * Checks which ports ToolPortBox offers, which one it starts at, and when a choice reaches the
 * link's port and the setup file. Each test fills the port listing and sets ComPort before it
 * builds the box, because the box takes its start from both.
 */
#include "link/toolportbox.h"

#include "link/linkstate.h"
#include "linkuienv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::SerialPortEntry;
using hrx::ToolPortBox;
using hrx::test::ByIdUsb0;
using hrx::test::LinkUiEnv;
using hrx::test::TwoAdapters;

// The box starts at the port the exchanges use, however the listing names it, and shows one
// the listing does not know after the listed ports. Opening writes nothing.
TEST(ToolPortBox, StartsAtTheLinksPortAndWritesNothing) {
    const QString uart = u"/dev/ttyS0"_s;
    // The UART is listed first here, yet the cases expect it behind the adapters, so the box's own
    // order is tested too.
    const std::vector<SerialPortEntry> uartAndAdapters = {
        {uart, {}, {}}, TwoAdapters()[0], TwoAdapters()[1]};
    struct Case {
        const char* what;
        QString port;
        QStringList names;
        int current;
        bool listed;
    };
    const Case cases[] = {
        {"listed by its by-id link", ByIdUsb0(), {ByIdUsb0(), u"/dev/ttyACM1"_s, uart}, 0, true},
        {"listed, stored by its device path",
         u"/dev/ttyUSB0"_s,
         {ByIdUsb0(), u"/dev/ttyACM1"_s, uart},
         0,
         true},
        {"a pty the listing does not show",
         u"/dev/pts/7"_s,
         {ByIdUsb0(), u"/dev/ttyACM1"_s, uart, u"/dev/pts/7"_s},
         3,
         false},
        {"an adapter unplugged",
         u"/dev/serial/by-id/usb-Other-port0"_s,
         {ByIdUsb0(), u"/dev/ttyACM1"_s, uart, u"/dev/serial/by-id/usb-Other-port0"_s},
         3,
         false},
        {"no port yet: the built-in UART is not taken",
         QString(),
         {ByIdUsb0(), u"/dev/ttyACM1"_s, uart},
         -1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new environment for each case keeps a setup file written in one from showing up in the
        // next.
        LinkUiEnv env;
        env.setPorts(uartAndAdapters);
        env.link.ComPort = c.port;
        const ToolPortBox box(env.link);
        EXPECT_EQ(box.names(), c.names);
        EXPECT_EQ(box.current(), c.current);
        EXPECT_EQ(box.listed(), c.listed);
        // In the second case the box shows the by-id name while ComPort must keep the device path
        // it was given.
        EXPECT_EQ(env.link.ComPort, c.port);
        EXPECT_FALSE(QFile::exists(env.userSetupFile()));
    }
}

TEST(ToolPortBox, OnlyAnotherPortChosenIsTakenAndWritten) {
    LinkUiEnv env;
    env.setPorts(TwoAdapters());
    env.link.ComPort = u"/dev/ttyUSB0"_s;
    ToolPortBox box(env.link);

    EXPECT_FALSE(box.choose(0)); // the port in use, under its listed name
    EXPECT_FALSE(box.choose(-1));
    // Two ports are listed, so 2 is the first index past the end.
    EXPECT_FALSE(box.choose(2));
    EXPECT_EQ(env.link.ComPort, u"/dev/ttyUSB0"_s);
    EXPECT_FALSE(QFile::exists(env.userSetupFile()));

    EXPECT_TRUE(box.choose(1));
    EXPECT_EQ(box.current(), 1);
    EXPECT_EQ(env.link.ComPort, u"/dev/ttyACM1"_s);
    // The choice has to reach the stored setup as well as the link in memory.
    EXPECT_EQ(env.storedPort(), u"/dev/ttyACM1"_s);
}
