/*
 * Builds and checks the frames as plain byte arrays, with no port and no state. Data frames and
 * page replies share appendPageData() for data, sum and closing byte, and CheckPageReply() relies
 * on the same layout, so both sides must change together. The parsers return nothing when the
 * length or a fixed byte is wrong.
 */
#include "updateframes.h"

namespace hrx {

namespace {

// Adds the bytes `from` to `to`, both included, and keeps the low 16 bits.
uint16_t Sum16(const QByteArray& bytes, int from, int to) {
    uint32_t sum = 0;
    for (int i = from; i <= to; ++i)
        sum += uint8_t(bytes.at(i));
    return uint16_t(sum);
}

// A page's data, cut or padded with zeros to its 32 bytes, then the 16-bit sum of every byte
// after the frame's first (low byte first) and the closing 06.
void appendPageData(QByteArray& frame, const QByteArray& page) {
    QByteArray data = page.left(UpdatePageDataBytes);
    data.append(QByteArray(UpdatePageDataBytes - data.size(), '\0'));
    frame.append(data);
    // Taken before the sum is appended, so it covers only what precedes it. In a data frame that
    // is 36 bytes: all FF give 9180, hex 23DC, sent as DC 23.
    const uint16_t sum = Sum16(frame, 1, int(frame.size()) - 1);
    frame.append(char(sum & 0xFF));
    frame.append(char(sum >> 8));
    frame.append('\x06');
}

} // namespace

QByteArray MakeUpdateStartFrame(bool olderForm) {
    return olderForm ? QByteArrayLiteral("PROGRAM") : QByteArrayLiteral("UPDATE");
}

QByteArray MakeUpdateDataFrame(const UpdatePacket& packet) {
    QByteArray frame;
    frame.reserve(UpdatePacketBytes);
    frame.append('\x01');
    // Address 0x00012340 goes out as 40 23 01 00.
    for (int i = 0; i < 4; ++i)
        frame.append(char(packet.address >> (8 * i)));
    appendPageData(frame, packet.data);
    return frame;
}

QByteArray MakePageReadFrame(int page) {
    QByteArray frame;
    frame.append('\x02');
    frame.append(char((page >> 8) & 0xFF));
    frame.append(char(page & 0xFF));
    frame.append('\x06');
    return frame;
}

QByteArray MakeUpdateEndFrame() {
    return QByteArray(1, char(UpdateEnd));
}

QByteArray MakePageReply(int page, const QByteArray& data32) {
    // Keeps 02 and the page number and drops the request's closing 06.
    QByteArray reply = MakePageReadFrame(page).left(3);
    appendPageData(reply, data32);
    return reply;
}

std::optional<QByteArray> CheckPageReply(const QByteArray& reply, int offset, int page) {
    // Checked first, so the fixed indexes below stay inside the reply: 3 head bytes, 32 data
    // bytes, the sum at 35 and 36, 06 at 37.
    if (reply.size() - offset != UpdatePageReplyBytes) return std::nullopt;
    const QByteArray r = reply.mid(offset);
    if (r.at(0) != '\x02' || r.at(37) != '\x06') return std::nullopt;
    if (uint8_t(r.at(1)) != ((page >> 8) & 0xFF) || uint8_t(r.at(2)) != (page & 0xFF))
        return std::nullopt;
    const uint16_t sum = uint16_t(uint8_t(r.at(35)) | uint8_t(r.at(36)) << 8);
    if (sum != Sum16(r, 1, 34)) return std::nullopt;
    return r.mid(3, UpdatePageDataBytes);
}

std::optional<UpdateIdent> GetUpdateIdent(const QByteArray& reply, int offset) {
    if (reply.size() - offset != 16) return std::nullopt;
    const QByteArray r = reply.mid(offset);
    if (r.at(0) != 'I' || r.at(15) != '\x06') return std::nullopt;
    UpdateIdent ident;
    for (int i = 1; i <= 7; ++i) {
        const uint8_t b = uint8_t(r.at(i));
        // A filler byte ends the model, while the version loop below only skips it: "1", "0", 00,
        // "2" gives "102".
        if (b == 0 || b == 0xFF) break;
        ident.model.append(QLatin1Char(char(b)));
    }
    for (int i = 9; i <= 12; ++i) {
        const uint8_t b = uint8_t(r.at(i));
        if (b != 0 && b != 0xFF) ident.version.append(QLatin1Char(char(b)));
    }
    return ident;
}

} // namespace hrx
