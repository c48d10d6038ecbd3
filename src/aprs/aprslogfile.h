#pragma once
// The log file of the received-APRS log (".dat"): both counts, then all 513 records and all
// 513 items in their fixed file forms, little-endian, 232,910 bytes whatever the counts.
// Texts take exactly their field length in the system's code page.

#include "aprslog.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace hrx {

inline constexpr int AprsRxRecordFileBytes = 387;
inline constexpr int AprsRxItemFileBytes = 67;
inline constexpr int AprsLogFileBytes =
    8 + AprsLogEntries * AprsRxRecordFileBytes + AprsLogEntries * AprsRxItemFileBytes;

QByteArray EncodeAprsLogFile(const AprsLog& log);

struct AprsLogFileError {
    enum Kind {
        None,
        CannotRead,
        WrongSize,
        BadCount,
        NotRegular // no regular file, or larger than any log: `reason` names it and says which
    } kind = None;
    qsizetype offset = 0; // where the bad count lies
    QString reason;       // the system's, when the file could not be read
};
// The log of a file image: nothing (and the error) when its length is not the file's or a
// count lies outside 0 to 513.
std::optional<AprsLog> DecodeAprsLogFile(const QByteArray& bytes,
                                         AprsLogFileError* error = nullptr);

// Writes the file whole or not at all: an existing file is replaced only once the new one
// is complete. False on any failure (an empty path included), with the system's reason in
// `reason` when given.
bool SaveAprsLogFile(const QString& path, const AprsLog& log, QString* reason = nullptr);
// Reads and decodes a file; nothing on any failure.
std::optional<AprsLog> LoadAprsLogFile(const QString& path, AprsLogFileError* error = nullptr);

} // namespace hrx
