#pragma once
// The serial ports the radio can be reached on, and the configured port of the codeplug
// exchanges (the link state's ComPort, key "comPort" of section "language" of
// "mysetup.ini").
//
// Ports are named by device path. The system's listing gives the devices; a port with a
// stable /dev/serial/by-id link is named by that link, so that the choice survives the
// adapter being plugged in elsewhere. Any other existing character device (a pty, a link
// typed by hand) is accepted as a port too.
//
// USB serial adapters come first in every listing: the radio's cable is one, and the built-in
// UARTs (ttyS*) that most machines list first usually have nothing behind them.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace hrx {

struct LinkState;

struct SerialPortEntry {
    QString device;      // the system's device path ("/dev/ttyUSB0")
    QString byIdPath;    // its /dev/serial/by-id link, empty when it has none
    QString description; // the driver's or maker's description, may be empty

    // The name the program stores and opens: the by-id link when there is one.
    QString name() const { return byIdPath.isEmpty() ? device : byIdPath; }
    // The line shown in port lists.
    QString displayText() const;
    // True when `port` names this device by any of its names (path, link or bare name).
    bool matches(const QString& port) const;
    // True for a USB serial adapter: a ttyUSB or ttyACM device, or one with a by-id link.
    bool isUsbAdapter() const;
};

// Ports kept by one listing: the port dialog shows them all, the port combo boxes of the
// tool windows the first ComboPortLimit.
inline constexpr int ComPortTableSize = 65;
inline constexpr int ComboPortLimit = 16;

// The present ports, USB adapters first, otherwise in the system's order; at most
// ComPortTableSize.
std::vector<SerialPortEntry> EnumComPorts();

// What EnumComPorts asks; tests install a fake listing. Returns the previous one.
using PortEnumerator = std::function<std::vector<SerialPortEntry>()>;
PortEnumerator SetPortEnumerator(PortEnumerator enumerator);
// The system's listing (QSerialPortInfo, with the by-id links of /dev/serial/by-id).
std::vector<SerialPortEntry> SystemSerialPorts();

// True when the path names an existing character device (links followed).
bool IsSerialDevicePath(const QString& path);
// True when the port is listed or names an existing device.
bool ComPortExists(const QString& port);
// The first listed port's name (a USB adapter's when one is plugged in); empty when none is
// listed.
QString GetFirstComPort();
// How windows name `port`: its line of the port list when it is listed, else the name itself.
QString PortDisplayText(const QString& port);
// The names of the first ComboPortLimit listed ports, for the tool windows' combo boxes.
QStringList ComboPortNames();

// The key of section "language" of "mysetup.ini" that names the configured port; the port
// choice (portchoice.h) writes it.
inline const QString ComPortKey = QStringLiteral("comPort");
// The configured port as "mysetup.ini" holds it; empty when absent.
QString ReadComPortSetting();
// Start-up: reads the configured port into `link`; when it does not exist takes the first
// listed port (empty when none is listed). The file is not written: the stored choice stays
// for when its adapter is plugged in again.
void CheckComPortAtStartup(LinkState& link);

} // namespace hrx
