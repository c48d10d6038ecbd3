#pragma once
// For one test of the port choice and the link's windows: a fresh per-user folder (and, on
// request, a fresh shipped-data folder), a fake port listing, recorded messages, and a link
// state of the test's own (`link`). Everything is restored afterwards.

#include "../core/programdirs.h"

#include "link/linkstate.h"
#include "link/portlist.h"

#include "core/records/programstate.h"
#include "core/services/inifile.h"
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
    LinkUiEnv() {
        QDir().mkpath(userDir());
        qputenv("HRX_USER_DIR", userDir().toUtf8());
        previousPorts_ = SetPortEnumerator([this] { return ports_; });
        previousSink_ = SetReportSink([this](const QString& text) { reports << text; });
    }
    ~LinkUiEnv() {
        SetReportSink(previousSink_);
        SetPortEnumerator(previousPorts_);
    }
    LinkUiEnv(const LinkUiEnv&) = delete;
    LinkUiEnv& operator=(const LinkUiEnv&) = delete;

    // The test's own link state, at its start-up values.
    LinkState link;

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
    // The port the user's setup file holds, "<none>" without one.
    QString storedPort() const {
        return IniFile::readValue(userSetupFile(), u"language", u"comPort",
                                  QStringLiteral("<none>"));
    }

    static void write(const QString& path, const QByteArray& bytes) { WriteTestFile(path, bytes); }
    static QByteArray read(const QString& path) { return ReadTestFile(path); }

    QStringList reports;

private:
    SavedEnv savedUser_{"HRX_USER_DIR"};
    SavedEnv savedData_{"HRX_DATA_DIR"};
    QTemporaryDir root_;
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

// The by-id link of TwoAdapters' first port.
inline QString ByIdUsb0() {
    return QStringLiteral("/dev/serial/by-id/usb-Maker_Cable_A1-if00-port0");
}

// Two adapters: the first with a by-id link, the second without.
inline std::vector<SerialPortEntry> TwoAdapters() {
    return {{QStringLiteral("/dev/ttyUSB0"), ByIdUsb0(), QStringLiteral("USB Serial")},
            {QStringLiteral("/dev/ttyACM1"), QString(), QString()}};
}

} // namespace hrx::test
