#pragma once
// Writing a file whole or not at all, for the settings files, the codeplug files and the
// files the tools save: an existing file is replaced only once the new one is complete.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <initializer_list>

namespace hrx {

// False on any failure (an empty path included); the file is then as it was.
bool SaveWholeFile(const QString& path, const QByteArray& bytes);
// The same for a file made of `parts` laid end to end; they are written one after another, so a
// large part (a codeplug's body) is not copied to join them first.
bool SaveWholeFile(const QString& path, std::initializer_list<QByteArrayView> parts);

} // namespace hrx
