/*
 * Settles each folder from an environment variable first, then from what Qt knows of the running
 * application. The environment is read again at each call; only the search beside the executable
 * is remembered. ProgramFile builds on both folders, so a lookup through it also creates the
 * per-user folder.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// An unset and an empty variable both give an empty string; a relative path is taken from the
// current working directory.
QString envDir(const char* name) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString() : QDir::cleanPath(QDir(value).absolutePath());
}

} // namespace

QString DataDir() {
    if (QString dir = envDir("HRX_DATA_DIR"); !dir.isEmpty()) return dir;
    if (QCoreApplication::instance()) {
        // Searched once per program folder: every language lookup asks, hundreds of times
        // while the main window is built.
        static QString searchedFrom, found;
        const QString appDirPath = QCoreApplication::applicationDirPath();
        // A search that found nothing is remembered too, as an empty `found`, so a data folder
        // added later is not noticed while the program folder stays the same.
        if (appDirPath != searchedFrom) {
            searchedFrom = appDirPath;
            found.clear();
            const QDir appDir(appDirPath);
            for (const QString& candidate : {u"data"_s, u"../data"_s, u"../../data"_s}) {
                // From /opt/app/bin, "../data" becomes /opt/app/data.
                const QString dir = QDir::cleanPath(appDir.absoluteFilePath(candidate));
                if (QFileInfo(dir).isDir()) {
                    found = dir;
                    break;
                }
            }
        }
        if (!found.isEmpty()) return found;
    }
    return QDir::cleanPath(QStringLiteral(HRX_SOURCE_DATA_DIR));
}

QString UserDir() {
    QString dir = envDir("HRX_USER_DIR");
    if (dir.isEmpty()) {
        // Without an application name the location would be the shared data folder itself.
        if (QCoreApplication::applicationName().isEmpty())
            dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  u"/hrx5n3"_s;
        else
            dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QDir().mkpath(dir);
    return dir;
}

QString ProgramFile(const QString& name) {
    const QString user = QDir(UserDir()).filePath(name);
    if (QFileInfo::exists(user)) return user;
    return QDir(DataDir()).filePath(name);
}

} // namespace hrx
