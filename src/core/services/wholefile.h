#pragma once
// Writing a file whole or not at all, for the settings files, the codeplug files and the
// files the tools save: an existing file is replaced only once the new one is complete.

#include <QByteArray>
#include <QString>

namespace hrx {

// False on any failure (an empty path included); the file is then as it was.
bool SaveWholeFile(const QString& path, const QByteArray& bytes);

} // namespace hrx
