#pragma once
// A radio of list format 1 also shows itself to the computer as a removable drive holding its
// voice records as MP3 files. The drive is the first mounted removable volume that holds the
// four probe files the radio's drive key names; a record's file lies in a folder of its date
// and direction.

#include "recordlist.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace hrx {

// The four probe files, relative to the drive's root: "SRNMB/1" and key characters 1 to 4,
// "SRNMB/2" and 5 to 8, ... each followed by ".mp3".
QStringList MakeRecordProbePaths(const QByteArray& driveKey);

// The roots of the mounted removable volumes, in the system's order; `overrideFolder`, when
// not empty, is the only root (tests, and a drive that the system does not mark removable).
QStringList RecordDriveRoots(const QString& overrideFolder = {});
// The first root that holds every probe file as a plain file; empty when none does.
QString FindRecordDrive(const QStringList& roots, const QStringList& probes);

// The record's MP3 file on the drive at `root`: yy, month and day as one character each
// (0-9, A-Z), the direction (receive: its receive folder or "R"; transmit: its transmit
// folder or "T"; local: nothing), then hhmmss.mp3. 14 May 2024, 09:03:07, received, gives
// 245ER/090307.mp3.
QString GetRecordMp3Path(const QString& root, const RecordFileInfo& entry);
// The name of a copied record without extension: its time as in file names, then "_RX",
// "_TX" or nothing for a local record.
QString GetRecordExportName(const RecordFileInfo& entry);

// Copies `source` to `target`, replacing a file of that name only once the copy is whole. A
// source that is no regular file (a pipe, a device) or is larger than any record is refused,
// and `refusal`, when given, names it and says why.
bool CopyRecordFile(const QString& source, const QString& target, QString* refusal = nullptr);

} // namespace hrx
