#pragma once
// The list reads of the tool windows: the voice-record list and the received-APRS log. The
// radio answers a count request per list, then one entry request per entry (its number and
// 32 raw bytes), and for the APRS log eight 32-byte chunk requests per entry that fill the
// entry's 256-byte payload. What the raw bytes mean is for the window that reads the list.

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace hrx {

inline constexpr int RecordEntryBytes = 32;
inline constexpr int RecordPayloadBytes = 256;

struct RecordListEntry {
    qint32 number = 0; // equal to its position in the list
    QByteArray raw;    // RecordEntryBytes bytes as the radio gave them
};

// What a finished read of the received-APRS log leaves: list 1 holds the analog packets,
// list 2 the digital reports; payload i belongs to entry i of its list (RecordPayloadBytes
// bytes each, zero where no chunk arrived).
struct AprsLogDownload {
    std::vector<RecordListEntry> analog;
    std::vector<RecordListEntry> digital;
    std::vector<QByteArray> analogPayload;
    std::vector<QByteArray> digitalPayload;
};

// What a read of the voice-record list leaves: the radio's list format (0: records over the
// link only; 1: also as files on the radio's drive), the drive key of format 1 (16 bytes, four
// probe names) and the entries in list order.
struct VoiceRecordListDownload {
    int format = 0;
    QByteArray driveKey;
    std::vector<RecordListEntry> entries;
};

} // namespace hrx
