#pragma once
// For the exchange tests: one QCoreApplication, a link state of the test's own with short
// time-outs and a program state at its start-up values (`link`, `program`), the log cleared,
// recorded messages, a per-user folder of the
// test's own, a port listing of the test's own, a way to run the event loop until an
// exchange ends, and a test that the port an exchange used was closed again.

#include "link/codeplugexchange.h"
#include "link/commlog.h"
#include "link/linkport.h"
#include "link/linkstate.h"
#include "link/portlist.h"
#include "link/toollink.h"

#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/inifile.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSerialPort>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace hrx::test {

// Tool exchange time-outs for the simulated radio, which answers at once.
inline constexpr ToolTimeouts FastToolTimeouts{50, 100, 1, 5};

inline void EnsureApp() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "link_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

class LinkEnv {
public:
    explicit LinkEnv(int readMs = 25)
        : hadUser_(qEnvironmentVariableIsSet("HRX_USER_DIR")),
          hadData_(qEnvironmentVariableIsSet("HRX_DATA_DIR")) {
        EnsureApp();
        savedUser_ = qgetenv("HRX_USER_DIR");
        savedData_ = qgetenv("HRX_DATA_DIR");
        qputenv("HRX_USER_DIR", (dir_.path() + QStringLiteral("/user")).toUtf8());
        // Every [OTHER] message of the link is "T" and its key, so tests can tell them apart;
        // the program's own messages are the shipped ones, in every language.
        QDir().mkpath(dir_.path() + QStringLiteral("/data/language"));
        for (int language = 1; language <= 6; ++language) {
            const QString name = LanguageFileName(language);
            QFile ini(dir_.path() + QStringLiteral("/data/language/") + name);
            if (!ini.open(QIODevice::WriteOnly)) continue;
            QByteArray text;
            if (language == 1) {
                text = "[OTHER]\n";
                for (int key : {2002, 2003, 2004, 2005, 2006, 2007, 2008, 99005, 99017, 99020,
                                99104, 99107, 99108, 99109, 99110, 99111})
                    text += QByteArray::number(key) + "=T" + QByteArray::number(key) + "\n";
            }
            QFile shipped(QStringLiteral(HRX_DATA_DIR "/language/") + name);
            if (shipped.open(QIODevice::ReadOnly)) {
                const QByteArray all = shipped.readAll();
                const qsizetype own = all.indexOf("[PROGRAM]");
                if (own >= 0) text += all.mid(own);
            }
            ini.write(text);
        }
        qputenv("HRX_DATA_DIR", (dir_.path() + QStringLiteral("/data")).toUtf8());
        link.Timeouts.readMs = readMs;
        ParseModelBandText(program); // the band limits of the default band
        Log().ClearLog();
        previous_ = SetReportSink([this](const QString& text) { reports << text; });
    }
    ~LinkEnv() {
        SetReportSink(previous_);
        Restore("HRX_USER_DIR", hadUser_, savedUser_);
        Restore("HRX_DATA_DIR", hadData_, savedData_);
        Log().ClearLog();
    }
    LinkEnv(const LinkEnv&) = delete;
    LinkEnv& operator=(const LinkEnv&) = delete;

    QString userDir() const { return dir_.path() + QStringLiteral("/user"); }
    // The port the user's "mysetup.ini" holds, "<none>" without the key.
    QString storedPort() const {
        return IniFile::readValue(userDir() + QStringLiteral("/language/mysetup.ini"), u"language",
                                  u"comPort", QStringLiteral("<none>"));
    }

    QStringList reports;
    LinkState link;
    ProgramState program;

private:
    static void Restore(const char* name, bool had, const QByteArray& value) {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    QTemporaryDir dir_;
    bool hadUser_;
    bool hadData_;
    QByteArray savedUser_;
    QByteArray savedData_;
    ReportSink previous_;
};

// The program's language while this lives (1 English, 2 Chinese, ...); the one before
// afterwards.
class ScopedLanguage {
public:
    explicit ScopedLanguage(int language) : saved_(CurrentLanguage()) { SetLanguage(language); }
    ~ScopedLanguage() { SetLanguageChoice(saved_); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    LanguageChoice saved_;
};

// The ports the program lists while this lives; the system's listing again afterwards.
class FakePortListing {
public:
    explicit FakePortListing(std::vector<SerialPortEntry> ports)
        : previous_(SetPortEnumerator([ports = std::move(ports)] { return ports; })) {}
    ~FakePortListing() { SetPortEnumerator(std::move(previous_)); }
    FakePortListing(const FakePortListing&) = delete;
    FakePortListing& operator=(const FakePortListing&) = delete;

private:
    PortEnumerator previous_;
};

// Sends the link command and runs the event loop until the exchange ends; nullopt when it
// did not end within `limitMs`.
inline std::optional<bool> RunExchange(CodeplugExchange& ex, int limitMs = 60000) {
    std::optional<bool> result;
    QEventLoop loop;
    auto c = QObject::connect(&ex, &CodeplugExchange::finished, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, &ex, &CodeplugExchange::SendLinkCmd);
    loop.exec();
    QObject::disconnect(c);
    return result;
}

// True when `device` opens again: the port is opened exclusively, so an exchange that still
// held it would make this fail.
inline bool PortIsFree(const QString& device) {
    QSerialPort port;
    QString failure;
    if (!OpenLinkPort(port, device, failure)) return false;
    port.close();
    return true;
}

// The addresses of a write, as the radio received them, with the resends dropped. A frame
// whose reply came late is sent again at once, so a line may follow itself (the rule of the
// link, not a fault, and a loaded machine makes it happen); the same line sent again after
// another line is a fault, and stays in the result to show as a duplicate.
inline std::vector<uint32_t> WithoutResends(const std::vector<uint32_t>& received) {
    std::vector<uint32_t> lines;
    for (const uint32_t a : received)
        if (lines.empty() || lines.back() != a) lines.push_back(a);
    return lines;
}

} // namespace hrx::test
