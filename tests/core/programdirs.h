#pragma once
// For one test: the per-user folder and the shipped-data folder are fresh temporary
// folders, and the program state is back at its start-up values with the default band
// limits parsed. The previous environment is restored afterwards.

#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hrx::test {

class ProgramDirs {
public:
    ProgramDirs()
        : savedUser_(qgetenv("HRX_USER_DIR")), savedData_(qgetenv("HRX_DATA_DIR")),
          hadUser_(qEnvironmentVariableIsSet("HRX_USER_DIR")),
          hadData_(qEnvironmentVariableIsSet("HRX_DATA_DIR")) {
        QDir().mkpath(userDir());
        QDir().mkpath(dataDir());
        qputenv("HRX_USER_DIR", userDir().toUtf8());
        qputenv("HRX_DATA_DIR", dataDir().toUtf8());
        Program() = ProgramState{};
        ParseModelBandText();
    }
    ~ProgramDirs() {
        restore("HRX_USER_DIR", hadUser_, savedUser_);
        restore("HRX_DATA_DIR", hadData_, savedData_);
        Program() = ProgramState{};
    }
    ProgramDirs(const ProgramDirs&) = delete;
    ProgramDirs& operator=(const ProgramDirs&) = delete;

    QString userDir() const { return root_.filePath(QStringLiteral("user")); }
    QString dataDir() const { return root_.filePath(QStringLiteral("data")); }
    QString userFile(const QString& name) const { return QDir(userDir()).filePath(name); }
    QString dataFile(const QString& name) const { return QDir(dataDir()).filePath(name); }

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
};

} // namespace hrx::test
