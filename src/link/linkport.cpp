/*
 * Opens, writes to, watches and releases serial ports for the exchanges. Both open functions go
 * through OpenPort, which differs for them just in baud rate and in the first line of the failure
 * text. An opened port is handed to WatchPort for its signals, and ReleasePort undoes those
 * connections before it closes the port.
 */
#include "linkport.h"

#include "core/services/language.h"

#include <QFileInfo>

#include <utility>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace hrx {

// The first line is the headline, and a line break always follows it. OpenPort relies on that
// break to swap the headline for another.
QString OpenFailureText(const QString& device, QSerialPort::SerialPortError error,
                        const QString& reason) {
    QString text = GetLanguageText("OTHER", 2002);
    text += u"\n"_s + device;
    if (!reason.isEmpty()) text += u": "_s + reason;
    if (error == QSerialPort::PermissionError) {
        // The group is named just when the file exists, this user lacks read or write access and
        // the group is known. Otherwise the general permission text is used.
        const QFileInfo file(device);
        if (file.exists() && (!file.isReadable() || !file.isWritable()) && !file.group().isEmpty())
            text += u'\n' + ProgramText(2001).arg(file.group());
        else
            text += u'\n' + ProgramText(2002);
    }
    return text;
}

namespace {

// Opens `device` at `baud` 8N1 without flow control; `failureHead` starts the failure text.
bool OpenPort(QSerialPort& port, const QString& device, qint32 baud, const QString& failureHead,
              QString& failure) {
    // Everything before the first line break is replaced, so the device, the reason and any
    // permission advice stay.
    const auto fail = [&](QSerialPort::SerialPortError error, const QString& reason) {
        failure = OpenFailureText(device, error, reason);
        failure.replace(0, failure.indexOf(u'\n'), failureHead);
    };
    port.setPortName(device);
    // Just absolute paths are tested for existence. A plain port name such as COM3 is no file path
    // and goes straight to open().
    if (!QFileInfo::exists(device) && device.startsWith(u'/')) {
        fail(QSerialPort::DeviceNotFoundError, ProgramText(2003));
        return false;
    }
    if (!port.open(QIODevice::ReadWrite)) {
        fail(port.error(), port.errorString());
        port.clearError();
        return false;
    }
    const bool set = port.setBaudRate(baud) && port.setDataBits(QSerialPort::Data8) &&
                     port.setParity(QSerialPort::NoParity) &&
                     port.setStopBits(QSerialPort::OneStop) &&
                     port.setFlowControl(QSerialPort::NoFlowControl);
    if (!set) {
        // The error must be read before close() and clearError(), since clearError() resets it and
        // the text would lose its reason.
        fail(port.error(), port.errorString());
        port.close();
        port.clearError();
        return false;
    }
    return true;
}

} // namespace

bool OpenLinkPort(QSerialPort& port, const QString& device, QString& failure) {
    return OpenPort(port, device, LinkBaudRate, GetLanguageText("OTHER", 2002), failure);
}

// False can also come after part of the bytes has gone out, so it doesn't mean that nothing was
// sent. Empty input gives true without a write.
bool WriteToPort(QSerialPort& port, const QByteArray& bytes) {
    qsizetype done = 0;
#if defined(Q_OS_UNIX)
    // Bytes still in the port's buffer go first: then the port sends everything in order.
    if (port.bytesToWrite() == 0 && port.handle() >= 0) {
        while (done < bytes.size()) {
            const ssize_t n =
                ::write(port.handle(), bytes.constData() + done, std::size_t(bytes.size() - done));
            if (n > 0) {
                done += n;
            } else if (n < 0 && errno == EINTR) {
                // A signal interrupted the call before anything was written, so the same bytes are
                // tried again.
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // The device's queue is full for now. If it took 10 of 24 bytes, the remaining 14
                // go through the port's buffer below, which keeps their order.
                break;
            } else {
                return false;
            }
        }
    }
#endif
    if (done == bytes.size()) return true;
    const QByteArray rest = bytes.sliced(done);
    return port.write(rest) == rest.size();
}

// The given baud rate counts for an update alone; the other use ignores it and opens at
// LinkBaudRate.
bool OpenToolPort(QSerialPort& port, const QString& device, ToolPortUse use, qint32 baud,
                  QString& failure) {
    const QString head =
        use == ToolPortUse::Update ? GetLanguageText("OTHER", 2002) : ToolPortFailureText();
    return OpenPort(port, device, use == ToolPortUse::Update ? baud : LinkBaudRate, head, failure);
}

QString ToolPortFailureText() {
    return ProgramText(2104);
}

// With the owner as context object, Qt drops both connections when either the port or the owner is
// destroyed. Both callbacks may run inside a signal of the port, so they must not delete it
// directly.
void WatchPort(QSerialPort& port, QObject* owner, std::function<void()> ready,
               std::function<void()> lost) {
    QObject::connect(&port, &QSerialPort::readyRead, owner, std::move(ready));
    QObject::connect(&port, &QSerialPort::errorOccurred, owner,
                     [lost = std::move(lost)](QSerialPort::SerialPortError e) {
                         if (e == QSerialPort::ResourceError || e == QSerialPort::ReadError ||
                             e == QSerialPort::WriteError)
                             lost();
                     });
}

// The caller's pointer is cleared first, so code reached during the release already finds null and
// a second call does nothing. Disconnecting before close() keeps signals raised by closing from
// reaching the owner.
void ReleasePort(QSerialPort*& port, QObject* owner) {
    if (!port) return;
    QSerialPort* released = port;
    port = nullptr;
    released->disconnect(owner);
    released->close();
    released->deleteLater();
}

} // namespace hrx
