#include "formicon.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

namespace hrx {

namespace {

QIcon IconFromFile(const QString& path, int index) {
    QImageReader reader(path);
    if (index > 0 && !reader.jumpToImage(index)) return {};
    const QImage image = reader.read();
    if (image.isNull()) return {};
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

void SetFormIcon(QWidget* window, QString& path, int index) {
    QIcon icon;
    // Hidden files count as existing; a folder is no icon file.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        // Executables carry no icons on this platform: the program's icon stands for them.
        path = QCoreApplication::applicationFilePath();
    } else {
        icon = IconFromFile(path, index);
    }
    if (icon.isNull()) icon = QApplication::windowIcon();
    if (window) window->setWindowIcon(icon);
}

} // namespace hrx
