#pragma once
// The voice-record list as the window shows it: each raw 32-byte entry of the radio's list
// decoded by the list format, the user's filters, the order by time and the optional choice
// of records that lie close in time to a neighbour; the filter settings in "mysetup.ini";
// and the text forms of the fields that the grid and the file names use.

#include "link/recordlists.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

namespace hrx {

// Kind: bit 0 digital (a call ID is present), bit 1 transmit; 4 is a local record.
enum RecordKind : uint8_t { AnaRx = 0, DigiRx = 1, AnaTx = 2, DigiTx = 3, LocalRecord = 4 };

struct RecordFileInfo {
    qint32 EntryNo = 0; // in the radio's list; sent in download and play frames
    qint32 RecordId = 0;
    qint32 Duration = 0;  // seconds
    qint32 SizeUnits = 0; // audio length in 16-byte units
    qint32 Year = 0;
    uint8_t Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    uint8_t Kind = 0;
    uint8_t CallType = 0; // 0 private, 1 group
    qint32 CallId = 0;
    QString TxMarker; // format 1: the transmit folder letter; empty when not known
    QString RxMarker; // format 1: the receive folder digit; after a download for listening,
                      // the path of the downloaded file
    int16_t Selected = 0;
    QDateTime Time; // invalid when the date bytes form no date
};

struct RecordFilter {
    int16_t ByTime = 0;
    QDateTime StartTime;
    QDateTime EndTime;
    int16_t ByTime2 = 0;
    qint32 StartDuration = 1;
    qint32 EndDuration = 999999;
    qint32 StartInterval = 1;
    qint32 EndInterval = 999999;
    int16_t RecKind = 5; // 0 to 4: that kind only; 5 or more: all
    int16_t RecAttr = 2; // 0 or 1: that call type only; 2 or more: both
    QString CallID;      // a number: that call ID only
};

// One raw entry (its number and 32 bytes) decoded by list format 0 or 1.
RecordFileInfo DecodeRecordEntry(const RecordListEntry& raw, int format);
// The call ID of four bytes read as eight hexadecimal digits taken as a decimal number
// (00 12 34 56 is 123456); 0 when the digits are no decimal number.
qint32 RecordCallIdFromBytes(const QByteArray& four);

// Sets the entry's Time and tells whether the filter keeps it.
bool IsRecordInFilter(RecordFileInfo& entry, const RecordFilter& filter);
// Whether the whole seconds between two entries lie within the interval range.
bool IsIntervalInFilter(const RecordFileInfo& a, const RecordFileInfo& b,
                        const RecordFilter& filter);

// The record list of a list read: the entries the filter keeps, oldest first (entries
// without a valid time first), and with the interval choice only those close to a
// neighbour.
std::vector<RecordFileInfo> MakeRecordFileList(const VoiceRecordListDownload& download,
                                               const RecordFilter& filter);

// The filter keys of section "language" of "mysetup.ini". A key that is missing or does not
// convert keeps its default, so that a first run opens with the layout's values. The port
// ("comPort") is not among them: only a port chosen in the window's port box is written.
RecordFilter LoadRecordFilter();
bool SaveRecordFilter(const RecordFilter& filter);

// Text forms, the named ones in the current language.
QString GetRecordTimeText(const RecordFileInfo& entry);  // 2024-05-14 09:03:07
QString GetRecordTimeText2(const RecordFileInfo& entry); // 2024-05-14 09 03 07
QString GetDurationText(qint32 seconds);                 // 3725 -> 1:02:05
// The last two decimal digits of a date or time field, with a leading zero (7 -> "07").
QString TwoDigits(int v);
QString GetRecordKindText(int kind);
QString GetRecordCallTypeText(int callType);
QString GetRecordCallIdText(qint32 callId, int kind);

} // namespace hrx
