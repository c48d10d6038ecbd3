#include "wholefile.h"

#include <QSaveFile>

namespace hrx {

bool SaveWholeFile(const QString& path, const QByteArray& bytes) {
    return SaveWholeFile(path, {QByteArrayView(bytes)});
}

bool SaveWholeFile(const QString& path, std::initializer_list<QByteArrayView> parts) {
    if (path.isEmpty()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (const QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size()) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

} // namespace hrx
