/*
 * Checks how the ports the system reports become the program's port list and its default port.
 * setPorts() stands in for the system's listing. EnumComPorts() moves USB adapters to the front
 * and then limits the list; GetFirstComPort() and ComboPortNames() take their results from that
 * order. CheckComPortAtStartup() keeps the stored port if it exists and otherwise falls back on
 * the first listed one, in the link only.
 */
#include "link/portlist.h"

#include "link/linkstate.h"
#include "linkuienv.h"

#include "core/services/inifile.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using hrx::SerialPortEntry;
using hrx::test::ByIdUsb0;
using hrx::test::LinkUiEnv;
using hrx::test::TestPty;
using hrx::test::TwoAdapters;

namespace {

// These entries have a path but neither link nor description, so they rank as built-in UARTs and
// keep their numeric order.
std::vector<SerialPortEntry> ManyPorts(int count) {
    std::vector<SerialPortEntry> ports;
    for (int i = 0; i < count; ++i)
        ports.push_back({u"/dev/ttyS"_s + QString::number(i), {}, {}});
    return ports;
}

} // namespace

TEST(LinkUiPortList, StartupKeepsAnExistingPortElseTakesTheFirstListed) {
    struct Case {
        const char* what;
        QString stored; // empty: no key in the file
        bool listed;
        // What the link holds after the check; empty if there is nothing to fall back on.
        QString wantPort;
        QString wantStored;
    };
    const Case cases[] = {
        {"listed device kept", u"/dev/ttyACM1"_s, true, u"/dev/ttyACM1"_s, u"/dev/ttyACM1"_s},
        {"by-id link kept", ByIdUsb0(), true, ByIdUsb0(), ByIdUsb0()},
        {"bare name kept", u"ttyACM1"_s, true, u"ttyACM1"_s, u"ttyACM1"_s},
        // The stand-in is not written back: the stored adapter may only be unplugged.
        {"vanished port: first listed, the file kept", u"/dev/ttyUSB5"_s, true, ByIdUsb0(),
         u"/dev/ttyUSB5"_s},
        {"old port number: first listed", u"3"_s, true, ByIdUsb0(), u"3"_s},
        {"no key: first listed", QString(), true, ByIdUsb0(), u"<none>"_s},
        {"nothing listed: the stored choice stays in the file", u"/dev/ttyUSB5"_s, false, QString(),
         u"/dev/ttyUSB5"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinkUiEnv env;
        // Without this call the environment lists no port at all, which the last case needs.
        if (c.listed) env.setPorts(TwoAdapters());
        if (!c.stored.isEmpty())
            LinkUiEnv::write(env.userSetupFile(), "[language]\r\nSoft_Font=Arial\r\ncomPort=" +
                                                      c.stored.toUtf8() + "\r\n");
        hrx::CheckComPortAtStartup(env.link);
        EXPECT_EQ(env.link.ComPort, c.wantPort);
        EXPECT_EQ(env.storedPort(), c.wantStored);
        // The other key shows that the check has left the rest of the file intact.
        if (!c.stored.isEmpty()) {
            EXPECT_EQ(hrx::IniFile::readValue(env.userSetupFile(), u"language", u"Soft_Font"),
                      u"Arial"_s);
        }
    }
}

TEST(LinkUiPortList, AnExistingDeviceIsAcceptedThoughNotListed) {
    LinkUiEnv env;
    env.setPorts(TwoAdapters());
    TestPty pty;
    ASSERT_FALSE(pty.path().isEmpty());
    // An ordinary file has a path that exists, yet it must be refused: existence alone does not
    // make a serial port.
    const QString plainFile = env.tempPath(u"not-a-device"_s);
    LinkUiEnv::write(plainFile, "x");

    EXPECT_TRUE(hrx::ComPortExists(pty.path()));
    EXPECT_TRUE(hrx::IsSerialDevicePath(pty.path()));
    EXPECT_TRUE(hrx::ComPortExists(u"/dev/ttyACM1"_s)); // listed, no device file needed
    // The bare name ttyUSB9 fails because bare names are matched against listed ports, and the
    // list has only ttyUSB0 and ttyACM1.
    for (const QString& refused :
         {plainFile, env.tempPath(QString()), u"/dev/ttyUSB9"_s, u"ttyUSB9"_s, QString()})
        EXPECT_FALSE(hrx::ComPortExists(refused)) << refused.toStdString();
}

TEST(LinkUiPortList, PortsAnswerToTheirPathTheirLinkAndTheirBareName) {
    const SerialPortEntry withLink = TwoAdapters().at(0);
    const SerialPortEntry plain = TwoAdapters().at(1);
    EXPECT_EQ(withLink.name(), ByIdUsb0());
    EXPECT_EQ(plain.name(), u"/dev/ttyACM1"_s);
    for (const QString& name : {u"/dev/ttyUSB0"_s, ByIdUsb0(), u"ttyUSB0"_s})
        EXPECT_TRUE(withLink.matches(name)) << name.toStdString();
    // The device's bare name matches, but the by-id link has to be given with its full directory.
    for (const QString& name : {u"/dev/ttyUSB1"_s, u"usb-Maker_Cable_A1-if00-port0"_s, QString()})
        EXPECT_FALSE(withLink.matches(name)) << name.toStdString();
    EXPECT_FALSE(plain.matches(QString())); // an empty link matches nothing
    // The text joins the path, the description and the last part of the link in brackets; a part
    // that is empty is left out, as the plain port shows.
    EXPECT_EQ(withLink.displayText(),
              u"/dev/ttyUSB0  USB Serial  [usb-Maker_Cable_A1-if00-port0]"_s);
    EXPECT_EQ(plain.displayText(), u"/dev/ttyACM1"_s);
}

// The machine's built-in UARTs come first in the system's listing and mostly have nothing
// behind them; the radio's cable is a USB adapter, so adapters lead and the rest keep their
// order.
TEST(LinkUiPortList, UsbAdaptersComeBeforeBuiltInUarts) {
    const QString byId = u"/dev/serial/by-id/usb-Maker_Cable_A1-if00-port0"_s;
    const SerialPortEntry s0{u"/dev/ttyS0"_s, {}, {}};
    const SerialPortEntry s1{u"/dev/ttyS1"_s, {}, {}};
    const SerialPortEntry usb0{u"/dev/ttyUSB0"_s, byId, u"USB Serial"_s};
    const SerialPortEntry acm0{u"/dev/ttyACM0"_s, {}, {}};
    const SerialPortEntry linkOnly{byId, {}, {}}; // a listing that names the adapter by its link
    // Neither a USB adapter nor a ttyS port: it stays with the UARTs in the order listed.
    const SerialPortEntry other{u"/dev/rfcomm0"_s, {}, {}};
    struct Case {
        const char* what;
        std::vector<SerialPortEntry> listed;
        QStringList want;
    };
    // In the first case s0, s1, usb0, acm0 become usb0, acm0, s0, s1: the two groups change
    // places, but nothing is sorted within them. The names compared are those of name(), so usb0
    // appears as its by-id link.
    const Case cases[] = {
        {"adapters first, each group in the system's order",
         {s0, s1, usb0, acm0},
         {byId, u"/dev/ttyACM0"_s, u"/dev/ttyS0"_s, u"/dev/ttyS1"_s}},
        {"an adapter known by its by-id name",
         {s0, other, linkOnly},
         {byId, u"/dev/ttyS0"_s, u"/dev/rfcomm0"_s}},
        {"built-in UARTs only", {s1, s0}, {u"/dev/ttyS1"_s, u"/dev/ttyS0"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinkUiEnv env;
        env.setPorts(c.listed);
        QStringList names;
        for (const SerialPortEntry& entry : hrx::EnumComPorts())
            names << entry.name();
        EXPECT_EQ(names, c.want);
        EXPECT_EQ(hrx::GetFirstComPort(), c.want.front());
        hrx::CheckComPortAtStartup(env.link); // no port stored yet: the first listed
        EXPECT_EQ(env.link.ComPort, c.want.front());
    }

    // An adapter listed after the table's 65 entries is still listed, first.
    LinkUiEnv env;
    // The adapter is entry 71. Adapters have to be moved to the front before the list is cut to
    // 65, or this one would be lost.
    std::vector<SerialPortEntry> many = ManyPorts(70);
    many.push_back(acm0);
    env.setPorts(many);
    EXPECT_EQ(hrx::EnumComPorts().size(), 65u);
    EXPECT_EQ(hrx::GetFirstComPort(), u"/dev/ttyACM0"_s);
}

TEST(LinkUiPortList, ListingKeeps65PortsAndTheComboBoxesTheFirst16) {
    LinkUiEnv env;
    env.setPorts(ManyPorts(70));
    EXPECT_EQ(hrx::EnumComPorts().size(), 65u);
    // 70 ports are cut to 65 for the list and to 16 here, which leaves ttyS0 to ttyS15.
    const QStringList combo = hrx::ComboPortNames();
    ASSERT_EQ(combo.size(), 16);
    EXPECT_EQ(combo.front(), u"/dev/ttyS0"_s);
    EXPECT_EQ(combo.back(), u"/dev/ttyS15"_s);

    env.setPorts({});
    EXPECT_TRUE(hrx::ComboPortNames().isEmpty());
    // With no ports the first one is an empty string, which callers have to expect.
    EXPECT_EQ(hrx::GetFirstComPort(), QString());
}
