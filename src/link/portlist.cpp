/*
 * Lists the serial ports and answers questions about port names from that list. EnumComPorts() is
 * the common source: it calls the installed enumerator, moves USB adapters to the front and cuts
 * the list, and the look-ups, the default port and the combo box names build on its result.
 * Nothing is cached between calls, so each look-up sees the ports present at that moment.
 */
#include "portlist.h"

#include "core/services/mysetup.h"
#include "linkstate.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSerialPortInfo>

#include <algorithm>
#include <optional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

PortEnumerator& Enumerator() {
    // A function-local static is built on first use, so the enumerator is ready however early it
    // is asked for.
    static PortEnumerator enumerator = SystemSerialPorts;
    return enumerator;
}

} // namespace

QString SerialPortEntry::displayText() const {
    QString text = device;
    if (!description.isEmpty()) text += u"  "_s + description;
    if (!byIdPath.isEmpty()) text += u"  ["_s + QFileInfo(byIdPath).fileName() + u']';
    return text;
}

bool SerialPortEntry::matches(const QString& port) const {
    if (port.isEmpty()) return false;
    // The bare name counts too: "ttyUSB0" matches the device "/dev/ttyUSB0".
    return port == device || (!byIdPath.isEmpty() && port == byIdPath) ||
           port == QFileInfo(device).fileName();
}

bool SerialPortEntry::isUsbAdapter() const {
    // udev makes by-id links for USB serial devices only.
    if (!byIdPath.isEmpty() || device.startsWith(u"/dev/serial/by-id/"_s)) return true;
    const QString base = QFileInfo(device).fileName();
    return base.startsWith(u"ttyUSB"_s) || base.startsWith(u"ttyACM"_s);
}

std::vector<SerialPortEntry> SystemSerialPorts() {
    // by-id links, keyed by the device each one points at.
    QHash<QString, QString> byId;
    const QDir byIdDir(u"/dev/serial/by-id"_s);
    // QDir::System is needed because the links lead to device nodes, which Qt does not count as
    // regular files.
    for (const QFileInfo& link : byIdDir.entryInfoList(QDir::System | QDir::Files, QDir::Name))
        byId.insert(link.canonicalFilePath(), link.absoluteFilePath());

    std::vector<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortEntry entry;
        entry.device = info.systemLocation();
        // Both sides of the look-up are canonical paths, so a relative link such as
        // "../../ttyUSB0" still meets its device. A device without a link gets an empty string.
        entry.byIdPath = byId.value(QFileInfo(entry.device).canonicalFilePath());
        entry.description = info.description();
        if (entry.description.isEmpty()) entry.description = info.manufacturer();
        ports.push_back(entry);
    }
    return ports;
}

PortEnumerator SetPortEnumerator(PortEnumerator enumerator) {
    PortEnumerator previous = std::move(Enumerator());
    // An empty function brings the system's listing back, so the stored enumerator can be called
    // without a check.
    Enumerator() = enumerator ? std::move(enumerator) : PortEnumerator(SystemSerialPorts);
    return previous;
}

std::vector<SerialPortEntry> EnumComPorts() {
    std::vector<SerialPortEntry> ports = Enumerator()();
    // The partition comes before the cut, so built-in ports cannot push an adapter out of the
    // table; being stable, it keeps the system's order within both groups.
    std::stable_partition(ports.begin(), ports.end(),
                          [](const SerialPortEntry& entry) { return entry.isUsbAdapter(); });
    if (ports.size() > std::size_t(ComPortTableSize)) ports.resize(ComPortTableSize);
    return ports;
}

bool IsSerialDevicePath(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return false;
    struct stat st {};
    // stat() follows links, so a link to a device passes, while regular files and directories fail
    // the character device test.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

bool ComPortExists(const QString& port) {
    if (port.isEmpty()) return false;
    for (const SerialPortEntry& entry : EnumComPorts())
        if (entry.matches(port)) return true;
    return IsSerialDevicePath(port);
}

QString GetFirstComPort() {
    const std::vector<SerialPortEntry> ports = EnumComPorts();
    return ports.empty() ? QString() : ports.front().name();
}

QString PortDisplayText(const QString& port) {
    for (const SerialPortEntry& entry : EnumComPorts())
        if (entry.matches(port)) return entry.displayText();
    return port;
}

QStringList ComboPortNames() {
    QStringList names;
    for (const SerialPortEntry& entry : EnumComPorts()) {
        if (names.size() == ComboPortLimit) break;
        names << entry.name();
    }
    return names;
}

QString ReadComPortSetting() {
    return ReadMySetupKey(ComPortKey);
}

void CheckComPortAtStartup(LinkState& link) {
    // The file keeps the user's choice: an adapter that is only unplugged today is there
    // again tomorrow, so the stand-in is not written back.
    const QString port = ReadComPortSetting();
    link.ComPort = ComPortExists(port) ? port : GetFirstComPort();
}

} // namespace hrx
