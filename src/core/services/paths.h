#pragma once
// Where the program's files live. Files shipped beside the program (language files, help
// tips) are read-only data; files the program writes go in a per-user folder.

#include <QString>

namespace hrx {

// The folder of shipped data: $HRX_DATA_DIR when set; else the first existing of "data"
// beside the executable, "../data" and "../../data" up from it; else the source tree's
// data folder.
QString DataDir();

// The per-user folder for written files ("Default.ini", "mysetup.ini", logs, "temp"):
// $HRX_USER_DIR when set, else the application data location. Created when absent.
QString UserDir();

// A file that may be shipped and may be written: the per-user copy when it exists, else the
// shipped one. `name` is relative ("Default.ini", "language/mysetup.ini").
QString ProgramFile(const QString& name);

} // namespace hrx
