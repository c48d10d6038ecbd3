#include "mysetup.h"

#include "inifile.h"
#include "language.h"
#include "paths.h"
#include "reporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <limits>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

const QString MySetupName = u"language/mysetup.ini"_s;
const QString MySetupSection = u"language"_s;
// How long a write waits for another process's write of the file to end.
constexpr int SettingsLockWait = 2000;

} // namespace

QString MySetupPath() {
    return QDir(UserDir()).filePath(MySetupName);
}

QString ReadMySetupKey(const QString& key) {
    return IniFile::readValue(ProgramFile(MySetupName), MySetupSection, key).trimmed();
}

bool WriteMySetupKey(const QString& key, const QString& value) {
    return WriteMySetupKeys({{key, value}});
}

bool WriteMySetupKeys(std::initializer_list<std::pair<QString, QString>> keysAndValues) {
    const QString path = MySetupPath();
    // Two processes that each read the file, change it and put it back would lose each other's
    // keys: the file is read and written under a lock beside it, which one waits for a while.
    // A lock that cannot be made at all (a full disk, a folder not writable) fails the write
    // too, which then gives the system's reason.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile lock(path + u".lock"_s);
    if (!lock.tryLock(SettingsLockWait) && lock.error() == QLockFile::LockFailedError) {
        ReportSettingsNotSaved(path, ProgramText(4001));
        return false;
    }
    if (!QFileInfo::exists(path)) {
        // Start from the shipped file so that the keys the program ships keep their values.
        const QString shipped = QDir(DataDir()).filePath(MySetupName);
        if (QFileInfo::exists(shipped)) {
            QFile::copy(shipped, path);
            QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
    QString reason;
    if (IniFile::writeValues(path, MySetupSection, keysAndValues, &reason)) return true;
    ReportSettingsNotSaved(path, reason);
    return false;
}

void ReportSettingsNotSaved(const QString& path, const QString& reason) {
    ReportStatus(ProgramText(1050).arg(path, reason));
}

std::optional<int16_t> ParseSetupInt(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(v);
}

} // namespace hrx
