/*
 * Builds the request frames and tests the replies to them, as functions on byte arrays that keep
 * nothing between calls. The entry, chunk and block requests share AppendEntry for the entry
 * number, and ListNumber reads the same layout back from a reply. A check has to pass before its
 * extractor is called: RecordEntryRaw, RecordChunkData and VoiceBlockData cut bytes at fixed
 * places and test nothing themselves.
 */
#include "recordframes.h"

#include "frames.h"

namespace hrx {

namespace {

constexpr char SecondList = char(0x80);

// Plain char may be signed, and a mark byte 80 would then compare as -128; the cast keeps every
// byte in 0 to 255. The index must lie inside the array.
uint8_t ByteAt(const QByteArray& bytes, int i) {
    return uint8_t(bytes.at(i));
}

// Writes the low `bytes` bytes of n, highest first, and drops what lies above them: 258 in three
// bytes goes out as 00 01 02.
void AppendNumber(QByteArray& frame, quint32 n, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        frame.append(char(n >> shift));
}

// List 1 numbers take four bytes; list 2 numbers take the list mark and three.
void AppendEntry(QByteArray& frame, RecordList list, qint32 entry) {
    if (list == RecordList::Second) {
        frame.append(SecondList);
        AppendNumber(frame, quint32(entry), 3);
    } else {
        AppendNumber(frame, quint32(entry), 4);
    }
}

quint32 NumberAt(const QByteArray& reply, int at, int bytes) {
    quint32 n = 0;
    for (int i = 0; i < bytes; ++i)
        n = n << 8 | ByteAt(reply, at + i);
    return n;
}

// The reply proper has exactly `length` bytes, the first `head`, the last 06.
bool Shape(const QByteArray& reply, int offset, int length, char head) {
    // The length is tested first, so the at() calls behind it cannot run past a short reply.
    return reply.size() == offset + length && reply.at(offset) == head &&
           ByteAt(reply, offset + length - 1) == Ack;
}

bool SingleByte(const QByteArray& reply, int offset, uint8_t value) {
    return reply.size() == offset + 1 && ByteAt(reply, offset) == value;
}

// A list 1 number (first byte below 80) or a list 2 number (80 and three bytes).
std::optional<qint32> ListNumber(const QByteArray& reply, int offset, RecordList list) {
    // Both forms take four bytes after the head letter, so the data behind the number starts at
    // the same place for either list.
    const uint8_t mark = ByteAt(reply, offset + 1);
    if (list == RecordList::Second) {
        if (mark != 0x80) return std::nullopt;
        return qint32(NumberAt(reply, offset + 2, 3));
    }
    // A first byte below 80 also keeps the 32-bit number from turning negative in qint32.
    if (mark >= 0x80) return std::nullopt;
    return qint32(NumberAt(reply, offset + 1, 4));
}

// The 'M' frame asks for `count` of an entry's data from `start` on (bytes of a log record,
// units of a voice record); the entry goes as AppendEntry writes it.
QByteArray EntryDataFrame(RecordList list, qint32 entry, qint32 start, int count) {
    QByteArray frame(1, 'M');
    AppendEntry(frame, list, entry);
    AppendNumber(frame, quint32(start), 4);
    // The count has one byte: 32 log bytes go as hex 20, 20 voice units as hex 14.
    frame.append(char(count));
    return frame;
}

} // namespace

QByteArray MakeAprsLinkFrame() {
    return QByteArrayLiteral("kaprs");
}
QByteArray MakeKindRecordFrame() {
    return QByteArrayLiteral("kindrecord");
}
QByteArray MakePlayModeFrame() {
    return QByteArrayLiteral("recording");
}

QByteArray MakeRecordCountFrame(RecordList list) {
    QByteArray frame(1, 'X');
    frame.append(list == RecordList::Second ? SecondList : '\0');
    frame.append(3, '\0');
    frame.append(char(Ack));
    return frame;
}

QByteArray MakeRecordInfoFrame() {
    return QByteArrayLiteral("h\x06");
}

QByteArray MakeRecordEntryFrame(RecordList list, qint32 entry) {
    QByteArray frame(1, 'V');
    AppendEntry(frame, list, entry);
    frame.append(char(Ack));
    return frame;
}

QByteArray MakeRecordChunkFrame(RecordList list, qint32 entry, qint32 offset) {
    return EntryDataFrame(list, entry, offset, RecordChunkBytes);
}

// Voice data exists for list 1 only, and the position counts units, not bytes: the second block
// starts at unit 20, which is audio byte 320.
QByteArray MakeVoiceBlockFrame(qint32 entry, qint32 firstUnit) {
    return EntryDataFrame(RecordList::First, entry, firstUnit, VoiceBlockUnits);
}

QByteArray MakePlayStopFrame(qint32 entry, bool play) {
    QByteArray frame(1, 'Z');
    AppendNumber(frame, quint32(entry), 4);
    frame.append(char(play ? 1 : 0));
    // Indices 0 to 5 are the command, the four number bytes and the play flag. Playing entry 3
    // gives 5A + 03 + 01 = 5E.
    frame.append(char(GetByteSum(frame, 0, 5)));
    frame.append(char(Ack));
    return frame;
}

bool CheckRecordLinkReply(const QByteArray& reply, int offset) {
    return reply.size() == offset + LinkReplyLength && reply.mid(offset) == "ZR\x06";
}

bool CheckRecordAck0A(const QByteArray& reply, int offset) {
    return SingleByte(reply, offset, 0x0A);
}
bool CheckRecordAck0B(const QByteArray& reply, int offset) {
    return SingleByte(reply, offset, 0x0B);
}
bool CheckRecordAck06(const QByteArray& reply, int offset) {
    return SingleByte(reply, offset, Ack);
}

std::optional<int> CheckRecordReply_r(const QByteArray& reply, int offset) {
    if (!Shape(reply, offset, RecordKindReplyLength, 'r')) return std::nullopt;
    const int kind = ByteAt(reply, offset + 1);
    // Any other kind counts as no valid reply, so the caller gets nothing rather than an unknown
    // list format.
    if (kind > 1) return std::nullopt;
    return kind;
}

std::optional<qint32> CheckRecordReply_X(const QByteArray& reply, int offset, RecordList list) {
    if (!Shape(reply, offset, RecordCountReplyLength, 'X')) return std::nullopt;
    return ListNumber(reply, offset, list);
}

std::optional<QByteArray> CheckRecordReply_H(const QByteArray& reply, int offset) {
    if (!Shape(reply, offset, RecordInfoReplyLength, 'H')) return std::nullopt;
    return reply.mid(offset + 1, 16);
}

bool CheckRecordReply_V(const QByteArray& reply, int offset, RecordList list, qint32 count,
                        qint32 asked) {
    if (!Shape(reply, offset, RecordEntryReplyLength, 'V')) return false;
    const auto number = ListNumber(reply, offset, list);
    // The number must be the one asked for, so an answer about another entry is refused. With a
    // count of 5, entry 4 is the last that can pass.
    return number && *number < count && *number == asked;
}

QByteArray RecordEntryRaw(const QByteArray& reply, int offset) {
    return reply.mid(offset + 5, 32);
}

bool CheckRecordReply_M3(const QByteArray& reply, int offset, RecordList list) {
    if (!Shape(reply, offset, RecordChunkReplyLength, 'M')) return false;
    // List 1 has to show exactly 00 here, the top byte of its 32-bit entry number, which holds for
    // entries below 16,777,216.
    return ByteAt(reply, offset + 1) == (list == RecordList::Second ? 0x80 : 0x00);
}

QByteArray RecordChunkData(const QByteArray& reply, int offset) {
    // The data follows the head letter and nine bytes, so it fills indices 10 to 41 of the 44.
    return reply.mid(offset + 10, RecordChunkBytes);
}

bool CheckRecordReply_M2(const QByteArray& reply, int offset) {
    if (!Shape(reply, offset, VoiceBlockReplyLength, 'M') || ByteAt(reply, offset + 1) == 0x80)
        return false;
    // Shape has proved the length of 332, so index 330 exists. The sum runs over nine header bytes
    // and 320 audio bytes, indices 1 to 329.
    return GetByteSum(reply, offset + 1, offset + 329) == ByteAt(reply, offset + 330);
}

QByteArray VoiceBlockData(const QByteArray& reply, int offset) {
    return reply.mid(offset + 10, VoiceBlockBytes);
}

bool CheckRecordReply_M(const QByteArray& reply, int offset) {
    // Shape does not fit here because longer replies are accepted too.
    if (reply.size() < offset + VoiceChunkReplyLength || reply.at(offset) != 'M' ||
        ByteAt(reply, offset + 27) != Ack)
        return false;
    // For a 28-byte reply without echo, last is 27: bytes 1 to 25 are summed and compared with
    // byte 26.
    const int last = int(reply.size()) - 1;
    return GetByteSum(reply, offset + 1, last - 2) == ByteAt(reply, last - 1);
}

} // namespace hrx
