#include "mysetup.h"

#include "inifile.h"
#include "language.h"
#include "paths.h"
#include "reporter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <limits>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

const QString MySetupName = u"language/mysetup.ini"_s;
const QString MySetupSection = u"language"_s;
// How long a write waits for another process's write of the file to end.
constexpr int SettingsLockWait = 2000;
// How often a waiting write tries the lock, and how long a write that finds another waiting
// stays away from the lock once it is done (longer than the other's try, so that it gets in).
constexpr int SettingsLockTry = 2;
constexpr int SettingsLockStepAside = 10;

// QLockFile's own wait tries the lock at 0.1, 0.3, 0.7 and 1.5 s only: a process writing one
// key after another holds it at each of those moments and shuts the other out for good. So a
// waiter tries every few milliseconds and leaves a mark beside the lock, and a write that finds
// the mark when it is done steps aside for a moment (see ReleaseSettingsLock).
bool TakeSettingsLock(QLockFile& lock, const QString& waitMark) {
    const QDeadlineTimer deadline(SettingsLockWait);
    for (;;) {
        if (lock.tryLock(0)) return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
        QFile(waitMark).open(QIODevice::WriteOnly);
        QThread::msleep(SettingsLockTry);
    }
}

void ReleaseSettingsLock(QLockFile& lock, const QString& waitMark) {
    lock.unlock();
    if (QFile::remove(waitMark)) QThread::msleep(SettingsLockStepAside);
}

bool WriteLockedMySetupKeys(const QString& path,
                            std::initializer_list<std::pair<QString, QString>> keysAndValues) {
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
    const QString waitMark = path + u".lock.waiting"_s;
    if (!TakeSettingsLock(lock, waitMark) && lock.error() == QLockFile::LockFailedError) {
        ReportSettingsNotSaved(path, ProgramText(4001));
        return false;
    }
    const bool written = WriteLockedMySetupKeys(path, keysAndValues);
    if (lock.isLocked()) ReleaseSettingsLock(lock, waitMark);
    return written;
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
