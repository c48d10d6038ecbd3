#pragma once
// Opening the radio's serial port: any existing device path (a serial device, a
// /dev/serial/by-id link, a pseudo-terminal), exclusive, 921600 baud, 8 data bits, no
// parity, one stop bit, no flow control.

#include <QSerialPort>
#include <QString>

#include <functional>

namespace hrx {

inline constexpr qint32 LinkBaudRate = 921600;

// "Open Comport Failed." (text 2002 of "OTHER"), the device and the system's reason; for a
// permission error also what the user must do: join the device file's group, log in again.
QString OpenFailureText(const QString& device, QSerialPort::SerialPortError error,
                        const QString& reason);

// Opens and sets up `port` on `device`. On failure the port is closed again and `failure`
// holds the text to show.
bool OpenLinkPort(QSerialPort& port, const QString& device, QString& failure);

// Writes `bytes` to the open `port`'s device at once, as far as the device takes them now; the
// rest goes through the port's buffer as QSerialPort::write sends it. False when the device
// refused them. A frame written through the buffer alone would wait a turn of the event loop
// for the device to be reported writable, and switch the port's write notifier on and off.
bool WriteToPort(QSerialPort& port, const QByteArray& bytes);

// The tool windows' port: the one of the codeplug exchanges (the link state's ComPort, key
// "comPort" of "mysetup.ini"), which their port box shows and sets (toolportbox.h); the tool
// windows have no port setting of their own. The update exchange opens it at the baud rate
// the update window chose, the voice-record and APRS-log windows at the link's rate. On failure
// `failure` holds the link's open failure (update) or the tool windows' own message, in the
// current language, followed by the device and the system's reason.
enum class ToolPortUse { Update, Fast };
bool OpenToolPort(QSerialPort& port, const QString& device, ToolPortUse use, qint32 baud,
                  QString& failure);

// The tool windows' "cannot open the port" message in the current language.
QString ToolPortFailureText();

// Hands the open `port`'s arrivals to `ready` and a lost device (cable pulled, adapter gone:
// a resource, read or write error) to `lost`; other errors leave the exchange going. The
// connections belong to `owner`, so they end with it.
void WatchPort(QSerialPort& port, QObject* owner, std::function<void()> ready,
               std::function<void()> lost);

// Ends `port`'s connections to `owner`, closes it and sets `port` to null. The object is
// deleted on the next turn of the event loop, since this may run inside one of its signals.
void ReleasePort(QSerialPort*& port, QObject* owner);

} // namespace hrx
