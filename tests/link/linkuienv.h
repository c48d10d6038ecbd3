#pragma once
// For one test of the link's windows: a fresh per-user folder (and, on request, a fresh
// shipped-data folder), a fake port listing, recorded messages, and the link and program
// state back at their start-up values. Everything is restored afterwards.

#include "link/linkstate.h"
#include "link/portlist.h"

#include "core/records/programstate.h"
#include "core/services/reporter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

namespace hrx::test {

class LinkUiEnv {
public:
    LinkUiEnv()
        : savedUser_(qgetenv("HRX_USER_DIR")), savedData_(qgetenv("HRX_DATA_DIR")),
          hadUser_(qEnvironmentVariableIsSet("HRX_USER_DIR")),
          hadData_(qEnvironmentVariableIsSet("HRX_DATA_DIR")) {
        QDir().mkpath(userDir());
        qputenv("HRX_USER_DIR", userDir().toUtf8());
        Link() = LinkState{};
        Program() = ProgramState{};
        previousPorts_ = SetPortEnumerator([this] { return ports_; });
        previousSink_ = SetReportSink([this](const QString& text) { reports << text; });
    }
    ~LinkUiEnv() {
        SetReportSink(previousSink_);
        SetPortEnumerator(previousPorts_);
        restore("HRX_USER_DIR", hadUser_, savedUser_);
        restore("HRX_DATA_DIR", hadData_, savedData_);
        Link() = LinkState{};
        Program() = ProgramState{};
    }
    LinkUiEnv(const LinkUiEnv&) = delete;
    LinkUiEnv& operator=(const LinkUiEnv&) = delete;

    // What the fake listing reports from now on.
    void setPorts(std::vector<SerialPortEntry> ports) { ports_ = std::move(ports); }

    // Shipped files come from an empty folder of this test instead of the source tree.
    QString useOwnDataDir() {
        QDir().mkpath(dataDir());
        qputenv("HRX_DATA_DIR", dataDir().toUtf8());
        return dataDir();
    }

    QString userDir() const { return root_.filePath(QStringLiteral("user")); }
    QString dataDir() const { return root_.filePath(QStringLiteral("data")); }
    QString userSetupFile() const { return userDir() + QStringLiteral("/language/mysetup.ini"); }
    QString tempPath(const QString& name) const { return root_.filePath(name); }

    static void write(const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList reports;

private:
    static void restore(const char* name, bool had, const QByteArray& value) {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    QTemporaryDir root_;
    QByteArray savedUser_;
    QByteArray savedData_;
    bool hadUser_;
    bool hadData_;
    std::vector<SerialPortEntry> ports_;
    PortEnumerator previousPorts_;
    ReportSink previousSink_;
};

// A pseudo-terminal whose device path stands for a port the listing does not know.
class TestPty {
public:
    TestPty() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0)
            path_ = QString::fromLocal8Bit(::ptsname(master_));
    }
    ~TestPty() {
        if (master_ >= 0) ::close(master_);
    }
    TestPty(const TestPty&) = delete;
    TestPty& operator=(const TestPty&) = delete;

    const QString& path() const { return path_; }

private:
    int master_ = -1;
    QString path_;
};

// Two adapters: the first with a by-id link, the second without.
inline std::vector<SerialPortEntry> TwoAdapters() {
    return {{QStringLiteral("/dev/ttyUSB0"),
             QStringLiteral("/dev/serial/by-id/usb-Maker_Cable_A1-if00-port0"),
             QStringLiteral("USB Serial")},
            {QStringLiteral("/dev/ttyACM1"), QString(), QString()}};
}

} // namespace hrx::test
