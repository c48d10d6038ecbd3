#pragma once
// For one test: the per-user folder and the shipped-data folder are fresh temporary
// folders and the language choice is the default one. The previous environment is restored
// afterwards. StartupProgram() is a program state as start-up leaves it, with the default
// band limits parsed.

#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hrx::test {

// Keeps an environment variable's value, or that it was not set, and puts it back at the end.
class SavedEnv {
public:
    explicit SavedEnv(const char* name)
        : name_(name), value_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {}
    ~SavedEnv() {
        if (had_)
            qputenv(name_, value_);
        else
            qunsetenv(name_);
    }
    SavedEnv(const SavedEnv&) = delete;
    SavedEnv& operator=(const SavedEnv&) = delete;

private:
    const char* name_;
    QByteArray value_;
    bool had_;
};

inline void WriteTestFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}
// The file's bytes; none when it cannot be read.
inline QByteArray ReadTestFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline ProgramState StartupProgram() {
    ProgramState program;
    ParseModelBandText(program);
    return program;
}

class ProgramDirs {
public:
    ProgramDirs() {
        QDir().mkpath(userDir());
        QDir().mkpath(dataDir());
        qputenv("HRX_USER_DIR", userDir().toUtf8());
        qputenv("HRX_DATA_DIR", dataDir().toUtf8());
        SetLanguageChoice({});
    }
    ~ProgramDirs() { SetLanguageChoice({}); }
    ProgramDirs(const ProgramDirs&) = delete;
    ProgramDirs& operator=(const ProgramDirs&) = delete;

    QString userDir() const { return root_.filePath(QStringLiteral("user")); }
    QString dataDir() const { return root_.filePath(QStringLiteral("data")); }
    QString userFile(const QString& name) const { return QDir(userDir()).filePath(name); }
    QString dataFile(const QString& name) const { return QDir(dataDir()).filePath(name); }

    static void write(const QString& path, const QByteArray& bytes) { WriteTestFile(path, bytes); }
    static QByteArray read(const QString& path) { return ReadTestFile(path); }

private:
    SavedEnv savedUser_{"HRX_USER_DIR"};
    SavedEnv savedData_{"HRX_DATA_DIR"};
    QTemporaryDir root_;
};

} // namespace hrx::test
