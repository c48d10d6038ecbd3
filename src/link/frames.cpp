/*
 * Builds the outgoing frames as byte arrays and tests whole replies by fixed positions, keeping no
 * state between calls. Read and write frames share a layout: letter, address, length, and for a
 * write also data, sum and the closing 06. The checks compare the exact size before they index,
 * while the functions that extract data index straight away, so a reply must pass its check first.
 */
#include "frames.h"

#include "core/records/fixedtext.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The high byte goes first whatever the host's byte order: 0x4F80020 becomes 04 F8 00 20.
// ReplyAddress puts the four bytes together again.
void AppendAddress(QByteArray& frame, uint32_t address) {
    frame.append(char(address >> 24));
    frame.append(char(address >> 16));
    frame.append(char(address >> 8));
    frame.append(char(address));
}

// Plain char may be signed, so without this cast a byte such as 0xF8 would compare as negative and
// spoil sums and shifts. The index must lie inside the array.
uint8_t At(const QByteArray& bytes, int i) {
    return uint8_t(bytes.at(i));
}

// One character per byte up to the first 0 or a byte above 254.
QString ByteText(const QByteArray& bytes, int from, int count) {
    QString text;
    for (int i = from; i < from + count; ++i) {
        const uint8_t b = At(bytes, i);
        if (b == 0 || b > 254) break;
        text += QChar(char16_t(b));
    }
    return text;
}

} // namespace

QByteArray MakeLinkFrame() {
    return QByteArrayLiteral("PROGRAM");
}
QByteArray MakeIdentFrame() {
    return QByteArray(1, char(0x02));
}
QByteArray MakeEndFrame() {
    return QByteArrayLiteral("END");
}

QByteArray MakeReadFrame(uint32_t address) {
    QByteArray frame(1, 'R');
    AppendAddress(frame, address);
    frame.append(char(BlockDataLength));
    return frame;
}

// The result is 24 bytes long whatever the size of the data: longer data is cut, shorter data
// filled with zeros. For address 0x4F80020 and 16 zero bytes, the sum of bytes 1 to 21 is 04 + F8
// + 00 + 20 + 10 = 12C, kept as 2C at index 22. The letter at index 0 stays out of the sum.
QByteArray MakeWriteFrame(uint32_t address, const QByteArray& data16) {
    QByteArray frame(1, 'W');
    AppendAddress(frame, address);
    frame.append(char(BlockDataLength));
    frame.append(data16.left(BlockDataLength));
    frame.append(QByteArray(BlockDataLength - qMin<int>(BlockDataLength, data16.size()), '\0'));
    frame.append(char(GetByteSum(frame, 1, 21)));
    frame.append(char(Ack));
    return frame;
}

// Both ends are inclusive. The range is clipped to the array, so a short or empty array gives a
// partial sum or 0 and no read past its end.
uint8_t GetByteSum(const QByteArray& bytes, int from, int to) {
    if (to == 0) to = int(bytes.size()) - 3;
    uint8_t sum = 0;
    for (int i = qMax(from, 0); i <= to && i < bytes.size(); ++i)
        sum = uint8_t(sum + At(bytes, i));
    return sum;
}

bool CheckReplySum(const QByteArray& bytes, int from, int to, int sumIndex) {
    if (sumIndex == 0) sumIndex = int(bytes.size()) - 2;
    if (sumIndex < 0 || sumIndex >= bytes.size()) return false;
    return GetByteSum(bytes, from, to) == At(bytes, sumIndex);
}

bool IsReplyAck(const QByteArray& reply, int offset) {
    return reply.size() == offset + 1 && At(reply, offset) == Ack;
}

bool CheckLinkReply(const QByteArray& reply, int offset) {
    const QByteArray answer = QByteArrayLiteral("ZR\x06");
    if (reply.size() != offset + LinkReplyLength) return false;
    if (offset == 0) return reply == answer;
    // Comparing the whole reply also checks the echo's content, so the only offset other than 0
    // that can pass is 7, the length of the link frame.
    return reply == MakeLinkFrame() + answer;
}

// The layout counted from the offset is: 0 the letter, 1 to 7 the model, 8 the band code, 9 to 12
// the version, 13 the NXDN flag, 15 the closing 06. The version skips filler bytes and goes on,
// while the model stops at the first one.
std::optional<RadioIdent> GetRadioIdent(const QByteArray& reply, int offset) {
    if (reply.size() != offset + IdentReplyLength) return std::nullopt;
    if (reply.at(offset) != 'I' || At(reply, reply.size() - 1) != Ack) return std::nullopt;
    RadioIdent ident;
    ident.model = ByteText(reply, offset + 1, 7);
    ident.bandCode = At(reply, offset + 8);
    for (int i = offset + 9; i <= offset + 12; ++i) {
        const uint8_t b = At(reply, i);
        if (b != 0 && b != 255) ident.version += QChar(char16_t(b));
    }
    ident.nxdn = At(reply, offset + 13) != 0;
    return ident;
}

uint32_t ReplyAddress(const QByteArray& reply, int offset) {
    return uint32_t(At(reply, offset + 1)) << 24 | uint32_t(At(reply, offset + 2)) << 16 |
           uint32_t(At(reply, offset + 3)) << 8 | uint32_t(At(reply, offset + 4));
}

QByteArray ReplyData(const QByteArray& reply, int offset) {
    return reply.mid(offset + 6, At(reply, offset + 5));
}

bool CheckReadReply(const QByteArray& reply, int offset, uint32_t address) {
    if (reply.size() != offset + BlockFrameLength) return false;
    // Dropping the echo first lets the fixed positions of MakeWriteFrame serve here. The address
    // comparison keeps a late answer for another block from being taken as this one.
    const QByteArray frame = reply.mid(offset);
    return frame.at(0) == 'W' && ReplyAddress(frame, 0) == address &&
           At(frame, 5) == BlockDataLength && CheckReplySum(frame, 1, 21, 22) &&
           At(frame, 23) == Ack;
}

QString RadioPasswordFromReply(const QByteArray& reply, int offset) {
    // Six header bytes come before the data, so the text starts at index 14 of the reply proper.
    return CutNull(ByteText(reply, offset + 6 + 8, 4));
}

bool CheckRadioPassword(const QByteArray& reply, int offset, const QString& entered) {
    const QString password = RadioPasswordFromReply(reply, offset);
    return password.isEmpty() || password == entered;
}

} // namespace hrx
