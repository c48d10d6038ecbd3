#pragma once
// For the tests that hold the program to one place for a thing: the program's source files
// that name something only that place should.

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace hrx::test {

// The files of the program's sources (*.cpp and *.h under src/) that contain any of `texts`,
// but those whose path contains `except`.
inline QStringList SourceFilesContaining(std::initializer_list<const char*> texts,
                                         const QString& except) {
    QStringList found;
    QDirIterator it(QStringLiteral(HRX_SOURCE_DIR),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(except)) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = file.readAll();
        for (const char* t : texts)
            if (text.contains(t)) {
                found << path;
                break;
            }
    }
    return found;
}

} // namespace hrx::test
