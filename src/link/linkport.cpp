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

QString OpenFailureText(const QString& device, QSerialPort::SerialPortError error,
                        const QString& reason) {
    QString text = GetLanguageText("OTHER", 2002);
    if (text.isEmpty()) text = u"Open Comport Failed."_s;
    text += u"\n"_s + device;
    if (!reason.isEmpty()) text += u": "_s + reason;
    if (error == QSerialPort::PermissionError) {
        const QFileInfo file(device);
        if (file.exists() && (!file.isReadable() || !file.isWritable()) && !file.group().isEmpty())
            text += u"\nTo use this port your user must be a member of the group \""_s +
                    file.group() + u"\". Add it to that group, then log out and log in again."_s;
        else
            text += u"\nThe port is in use by another program."_s;
    }
    return text;
}

namespace {

// Opens `device` at `baud` 8N1 without flow control; `failureHead` starts the failure text.
bool OpenPort(QSerialPort& port, const QString& device, qint32 baud, const QString& failureHead,
              QString& failure) {
    const auto fail = [&](QSerialPort::SerialPortError error, const QString& reason) {
        failure = OpenFailureText(device, error, reason);
        failure.replace(0, failure.indexOf(u'\n'), failureHead);
    };
    port.setPortName(device);
    if (!QFileInfo::exists(device) && device.startsWith(u'/')) {
        fail(QSerialPort::DeviceNotFoundError, u"the device does not exist"_s);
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
        fail(port.error(), port.errorString());
        port.close();
        port.clearError();
        return false;
    }
    return true;
}

} // namespace

bool OpenLinkPort(QSerialPort& port, const QString& device, QString& failure) {
    QString head = GetLanguageText("OTHER", 2002);
    if (head.isEmpty()) head = u"Open Comport Failed."_s;
    return OpenPort(port, device, LinkBaudRate, head, failure);
}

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
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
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

bool OpenToolPort(QSerialPort& port, const QString& device, ToolPortUse use, qint32 baud,
                  int langIndex, QString& failure) {
    const QString head =
        use == ToolPortUse::Update ? u"Open Comport Failed."_s : ToolPortFailureText(langIndex);
    return OpenPort(port, device, use == ToolPortUse::Update ? baud : LinkBaudRate, head, failure);
}

QString ToolPortFailureText(int langIndex) {
    return langIndex == 2 ? u"不能打开通信端口！"_s : u"Cannot Open Communication Port."_s;
}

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

void ReleasePort(QSerialPort*& port, QObject* owner) {
    if (!port) return;
    QSerialPort* released = port;
    port = nullptr;
    released->disconnect(owner);
    released->close();
    released->deleteLater();
}

} // namespace hrx
