#pragma once
// What the exchange benches share: the best of a few timed runs, and the sqlite3 shell they
// are measured beside, run on the same rows in the same run, with the ratio printed beside
// its goal.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace hrx::bench {

// The best of `runs` timings of `work` in milliseconds; -1 when it failed.
inline double Best(int runs, const std::function<bool()>& work) {
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (!work()) return -1;
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

// The sqlite3 shell on the PATH; empty when there is none.
inline QString Sqlite3Shell() {
    return QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
}

// Runs the shell with `arguments`, its output into `output` when given; true when it ran to
// a clean end.
inline bool RunSqlite3(const QString& shell, const QStringList& arguments,
                       const QString& output = {}) {
    QProcess p;
    if (!output.isEmpty()) p.setStandardOutputFile(output);
    p.start(shell, arguments);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// An on-disk database `db` whose table "t" holds the rows of a CSV file (its header as the
// column names), made once.
inline bool MakeSqlite3Table(const QString& shell, const QString& db, const QString& csv) {
    if (QFile::exists(db)) return true;
    return RunSqlite3(shell,
                      {db, QStringLiteral(".mode csv"), QStringLiteral(".import '%1' t").arg(csv)});
}

// An on-disk database `db` whose table "t" holds, as texts, the members `columns` of every
// record of a JSON record file, made once.
inline bool MakeSqlite3JsonTable(const QString& shell, const QString& db, const QString& json,
                                 const QStringList& columns) {
    if (QFile::exists(db)) return true;
    QStringList members;
    for (const QString& c : columns)
        members << QStringLiteral("value->>'%1' AS \"%1\"").arg(c);
    const QString select =
        QStringLiteral("CREATE TABLE t AS SELECT %1 FROM json_each(readfile('%2'));")
            .arg(members.join(QStringLiteral(", ")), json);
    return RunSqlite3(shell, {db, select});
}

// The closing line of a bench: the ratio of the two times beside its goal.
inline void PrintRatio(const char* what, double ours, double reference, double goal) {
    const double ratio = ours / reference;
    std::printf("ratio %s: %.2f (goal <= %.1f: %s)\n", what, ratio, goal,
                ratio <= goal ? "met" : "not met");
}

} // namespace hrx::bench
