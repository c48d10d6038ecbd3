/*
 * Exercises the model behind the serial port dialog on a made-up port list. setPorts() supplies
 * the list and env.link.ComPort the configured port, and both have to be set before a PortChoice
 * is built, since it picks its row at once. A row or a typed path then becomes the current path,
 * and accept() either puts it into both the link and the per-user setup file or leaves both alone.
 */
#include "link/portchoice.h"

#include "link/linkstate.h"
#include "linkuienv.h"

#include "core/services/inifile.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::PortChoice;
using hrx::test::ByIdUsb0;
using hrx::test::LinkUiEnv;
using hrx::test::TestPty;
using hrx::test::TwoAdapters;

TEST(LinkUiPortChoice, ListsThePortsWithTheConfiguredOneSelectedAndOkStoresIt) {
    LinkUiEnv env;
    env.setPorts(TwoAdapters());
    env.link.ComPort = u"ttyACM1"_s; // any of a port's names selects its line

    PortChoice choice(env.link);
    EXPECT_EQ(choice.lines(), (QStringList{u"/dev/ttyUSB0  USB Serial  [usb-Maker_Cable_A1-"
                                           "if00-port0]"_s,
                                           u"/dev/ttyACM1"_s}));
    EXPECT_EQ(choice.selectedRow(), 1);
    EXPECT_EQ(choice.path(), u"/dev/ttyACM1"_s);
    EXPECT_EQ(choice.title(), u"Serial Port"_s);
    EXPECT_EQ(choice.okText(), u"OK"_s);
    EXPECT_EQ(choice.cancelText(), u"Cancel"_s);

    choice.selectRow(0);
    // A port that has a by-id link is taken by that link, which stays with the adapter when its
    // ttyUSB number changes.
    EXPECT_EQ(choice.path(), ByIdUsb0());
    ASSERT_EQ(choice.accept(), PortChoice::Outcome::Taken);
    EXPECT_EQ(env.link.ComPort, ByIdUsb0());
    EXPECT_EQ(env.storedPort(), ByIdUsb0());
}

// Without a port OK changes nothing; a port that does not exist changes nothing either and is
// named in a message, for the dialog to stay open.
TEST(LinkUiPortChoice, OkWithoutAPortKeepsThePreviousOneAndTheFile) {
    using Outcome = PortChoice::Outcome;
    struct Case {
        const char* what;
        QString typed;
        Outcome outcome;
        QStringList reports;
    };
    // The report names /dev/ttyUSB7 without the blank that was typed before it, so the text is
    // trimmed before it is looked up. Text of blanks only counts as no input.
    const Case cases[] = {
        {"nothing selected or typed", QString(), Outcome::Unchanged, {}},
        {"blanks only", u"   "_s, Outcome::Unchanged, {}},
        {"a device that does not exist",
         u" /dev/ttyUSB7"_s,
         Outcome::Missing,
         {u"/dev/ttyUSB7 does not exist"_s}},
        {"a plain name that is not listed",
         u"COM3"_s,
         Outcome::Missing,
         {u"COM3 does not exist"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinkUiEnv env;
        env.setPorts(TwoAdapters());
        env.link.ComPort = u"/dev/ttyACM1"_s;
        PortChoice choice(env.link);
        // The new choice starts on the configured port's row; clearing it leaves the typed text as
        // the only input to accept().
        choice.selectRow(-1);
        choice.setPath(c.typed);
        EXPECT_EQ(choice.selectedRow(), -1);
        EXPECT_EQ(choice.accept(), c.outcome);
        EXPECT_EQ(env.reports, c.reports);
        EXPECT_EQ(env.link.ComPort, u"/dev/ttyACM1"_s);
        // The environment is new for each case, so a file found here could only come from
        // accept().
        EXPECT_FALSE(QFile::exists(env.userSetupFile()));
    }
}

TEST(LinkUiPortChoice, ATypedDevicePathIsTakenAndATypedListedPortSelectsItsLine) {
    LinkUiEnv env;
    env.setPorts(TwoAdapters());
    // A pseudo-terminal is a real device that is not among the made-up ports, which is what a
    // typed, unlisted path needs in order to be accepted.
    TestPty pty;
    ASSERT_FALSE(pty.path().isEmpty());

    PortChoice choice(env.link);
    EXPECT_EQ(choice.selectedRow(), -1); // no port configured yet
    choice.setPath(u" /dev/ttyUSB0 "_s);
    // The blanks around the path do not keep it from matching the listed port.
    EXPECT_EQ(choice.selectedRow(), 0);

    choice.setPath(pty.path());
    EXPECT_EQ(choice.selectedRow(), -1);
    ASSERT_EQ(choice.accept(), PortChoice::Outcome::Taken);
    EXPECT_EQ(env.link.ComPort, pty.path());
    EXPECT_EQ(env.storedPort(), pty.path());

    // Opened again, the configured pty stands in the path field.
    PortChoice again(env.link);
    EXPECT_EQ(again.selectedRow(), -1);
    EXPECT_EQ(again.path(), pty.path());
}

TEST(LinkUiPortChoice, RefreshFillsTheListAnewOnlyWhenThePortCountChanged) {
    LinkUiEnv env;
    std::vector<hrx::SerialPortEntry> ports = TwoAdapters();
    // Only the second adapter is listed at first, so its row is 0; it moves to 1 once the other
    // one appears before it.
    env.setPorts({ports[1]});
    env.link.ComPort = u"/dev/ttyACM1"_s;
    PortChoice choice(env.link);
    ASSERT_EQ(choice.selectedRow(), 0);

    // The same count: the user's selection stays.
    choice.selectRow(-1);
    // The result tells whether the list was filled anew. With one port before and after, nothing
    // may touch the cleared selection.
    EXPECT_FALSE(choice.refresh());
    EXPECT_EQ(choice.selectedRow(), -1);

    // An adapter plugged in before the configured one: listed, configured line selected again.
    env.setPorts(ports);
    EXPECT_TRUE(choice.refresh());
    EXPECT_EQ(choice.lines().size(), 2);
    EXPECT_EQ(choice.selectedRow(), 1);
}

TEST(LinkUiPortChoice, FirstWriteKeepsTheShippedFilesOtherKeys) {
    LinkUiEnv env;
    const QString data = env.useOwnDataDir();
    LinkUiEnv::write(data + u"/language/mysetup.ini"_s,
                     "[language]\r\nSoft_Font=Arial\r\ncomPort=COM3\r\n");
    // No per-user file exists yet, so the value comes from the shipped one.
    EXPECT_EQ(hrx::ReadComPortSetting(), u"COM3"_s);

    // The first write has to carry Soft_Font over, because the per-user file is the one read from
    // then on.
    ASSERT_TRUE(hrx::WriteComPortSetting(u"/dev/ttyUSB0"_s));
    EXPECT_EQ(env.storedPort(), u"/dev/ttyUSB0"_s);
    EXPECT_EQ(hrx::IniFile::readValue(env.userSetupFile(), u"language", u"Soft_Font"), u"Arial"_s);
    EXPECT_EQ(hrx::ReadComPortSetting(), u"/dev/ttyUSB0"_s); // the per-user copy now rules
    // The shipped file stays as it was.
    EXPECT_EQ(hrx::IniFile::readValue(data + u"/language/mysetup.ini"_s, u"language", u"comPort"),
              u"COM3"_s);
}
