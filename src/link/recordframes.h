#pragma once
// The frames of the tool windows' list reads (the voice-record list and the received-APRS
// log), of the voice-data download and of the radio's record playback mode, and the tests of
// the radio's replies to them. A reply is every byte received for the frame; `offset` is
// where the reply proper starts (the echoed frame's length in echo mode, else 0). Numbers go
// big-endian. List 1 is the voice-record list or the APRS log's analog packets, list 2 the
// APRS log's digital reports (its frames carry 80 as their second byte).

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace hrx {

enum class RecordList { First, Second };

// Reply lengths the requests wait for (behind the echo).
inline constexpr int RecordAckLength = 1;
inline constexpr int RecordKindReplyLength = 3;
inline constexpr int RecordCountReplyLength = 6;
inline constexpr int RecordInfoReplyLength = 18;
inline constexpr int RecordEntryReplyLength = 38;
inline constexpr int RecordChunkReplyLength = 44;
inline constexpr int VoiceBlockReplyLength = 332;
inline constexpr int VoiceChunkReplyLength = 28; // at least

// The APRS log's chunks: eight of 32 bytes fill an entry's 256-byte payload.
inline constexpr int RecordChunkBytes = 32;
inline constexpr int RecordLastChunkOffset = 224;
// The voice data: 20 units of 16 bytes a block.
inline constexpr int VoiceUnitBytes = 16;
inline constexpr int VoiceBlockUnits = 20;
inline constexpr int VoiceBlockBytes = VoiceBlockUnits * VoiceUnitBytes;

QByteArray MakeAprsLinkFrame();                   // "kaprs"
QByteArray MakeKindRecordFrame();                 // "kindrecord"
QByteArray MakePlayModeFrame();                   // "recording": the radio's record playback mode
QByteArray MakeRecordCountFrame(RecordList list); // 58 00|80 00 00 00 06
QByteArray MakeRecordInfoFrame();                 // 68 06 ("h")
// 56, the entry number (list 1: 32-bit; list 2: 80 and 24-bit), 06.
QByteArray MakeRecordEntryFrame(RecordList list, qint32 entry);
// 4D, the entry number as above, the chunk's byte offset (32-bit), 20.
QByteArray MakeRecordChunkFrame(RecordList list, qint32 entry, qint32 offset);
// 4D, the entry number (32-bit), the first unit of the block (32-bit), 20 (units asked for).
QByteArray MakeVoiceBlockFrame(qint32 entry, qint32 firstUnit);
// 5A, the entry number (32-bit), 1 play or 0 stop, the sum of the six bytes before, 06.
QByteArray MakePlayStopFrame(qint32 entry, bool play);

// The link answer "ZR" 06 to any of the tool windows' link frames, behind its echo.
bool CheckRecordLinkReply(const QByteArray& reply, int offset);
// One byte 0A (send the frame again), 0B (busy playing a record), 06.
bool CheckRecordAck0A(const QByteArray& reply, int offset);
bool CheckRecordAck0B(const QByteArray& reply, int offset);
bool CheckRecordAck06(const QByteArray& reply, int offset);

// "r", kind 0 or 1, 06: the list format.
std::optional<int> CheckRecordReply_r(const QByteArray& reply, int offset);
// "X", a count, 06 (list 1: 32-bit with a first byte below 80; list 2: 80 and 24-bit).
std::optional<qint32> CheckRecordReply_X(const QByteArray& reply, int offset, RecordList list);
// "H", 16 bytes, 06: the 16 bytes, one character each.
std::optional<QByteArray> CheckRecordReply_H(const QByteArray& reply, int offset);
// "V", the entry number, 32 raw bytes, 06, for the entry `asked` of a list of `count`.
bool CheckRecordReply_V(const QByteArray& reply, int offset, RecordList list, qint32 count,
                        qint32 asked);
// The 32 raw bytes of an entry reply that passed CheckRecordReply_V.
QByteArray RecordEntryRaw(const QByteArray& reply, int offset);
// "M", 9 bytes whose first is the request's second byte, 32 data bytes, 1 byte, 06.
bool CheckRecordReply_M3(const QByteArray& reply, int offset, RecordList list);
QByteArray RecordChunkData(const QByteArray& reply, int offset);
// "M", 9 bytes (the first not 80), 320 audio bytes, their sum, 06. The sum byte is the
// 8-bit sum of the bytes from the second to the last audio byte, as in every summed reply.
bool CheckRecordReply_M2(const QByteArray& reply, int offset);
QByteArray VoiceBlockData(const QByteArray& reply, int offset);
// At least 28 bytes: "M", 9 bytes, 16 data bytes, the sum of the bytes from the second to
// the third-last, 06 (the voice data of the codeplug exchange).
bool CheckRecordReply_M(const QByteArray& reply, int offset);

} // namespace hrx
