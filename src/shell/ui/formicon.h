#pragma once
// Setting a window's icon from an icon file.

#include <QString>

class QWidget;

namespace hrx {

// Gives `window` the image number `index` of the icon file `path`. When `path` is empty or
// names no file, `path` becomes the program's executable and the window takes the program's
// own window icon, as it does for a file without that image.
void SetFormIcon(QWidget* window, QString& path, int index);

} // namespace hrx
