#pragma once
// For the update tests: recorded messages, a folder of the test's own and small file helpers.

#include "core/services/reporter.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace hrx::test {

class UpdateEnv {
public:
    UpdateEnv() {
        previous_ = SetReportSink([this](const QString& t) { reports << t; });
    }
    ~UpdateEnv() { SetReportSink(previous_); }
    UpdateEnv(const UpdateEnv&) = delete;
    UpdateEnv& operator=(const UpdateEnv&) = delete;

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return path(name);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList reports;

private:
    QTemporaryDir dir_;
    ReportSink previous_;
};

// `n` bytes counting up from `first`.
inline QByteArray Counting(int n, int first = 0) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(first + i);
    return b;
}

} // namespace hrx::test
