#include "linkport.h"

#include "core/services/language.h"

#include <QFileInfo>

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

bool OpenLinkPort(QSerialPort& port, const QString& device, QString& failure) {
    port.setPortName(device);
    if (!QFileInfo::exists(device) && device.startsWith(u'/')) {
        failure = OpenFailureText(device, QSerialPort::DeviceNotFoundError,
                                  u"the device does not exist"_s);
        return false;
    }
    if (!port.open(QIODevice::ReadWrite)) {
        failure = OpenFailureText(device, port.error(), port.errorString());
        port.clearError();
        return false;
    }
    const bool set = port.setBaudRate(LinkBaudRate) && port.setDataBits(QSerialPort::Data8) &&
                     port.setParity(QSerialPort::NoParity) &&
                     port.setStopBits(QSerialPort::OneStop) &&
                     port.setFlowControl(QSerialPort::NoFlowControl);
    if (!set) {
        failure = OpenFailureText(device, port.error(), port.errorString());
        port.close();
        port.clearError();
        return false;
    }
    return true;
}

} // namespace hrx
