#include "simupdate.h"

#include <algorithm>
#include <cstdint>

namespace hrx::test {

namespace {

// The frames of the update exchange, as the radio knows them.
constexpr int PacketBytes = 40; // 01, address (4), data (32), sum (2), 06
constexpr uint8_t EndByte = 0x18;
constexpr int PageBytes = 32;

// Ends a packet or a page reply: the 16-bit sum of every byte but the first, lowest byte
// first, then 06.
QByteArray WithSum16(QByteArray frame) {
    uint32_t sum = 0;
    for (int i = 1; i < frame.size(); ++i)
        sum += uint8_t(frame.at(i));
    frame.append(char(sum));
    frame.append(char(sum >> 8));
    frame.append('\x06');
    return frame;
}

// The answer to a page request: 02, the page (high byte first), its 32 bytes, the 16-bit sum
// of the page number and the data (lowest byte first), 06.
QByteArray PageReply(int page, const QByteArray& data) {
    QByteArray reply;
    reply.append('\x02');
    reply.append(char(page >> 8));
    reply.append(char(page));
    reply.append(data.left(PageBytes).leftJustified(PageBytes, '\0'));
    return WithSum16(reply);
}

// The frame at the head of `in` when it starts with `word`: its length, -1 while only a part
// of it is in, 0 when it is another frame.
int WordLength(const QByteArray& in, const QByteArray& word) {
    const qsizetype n = std::min(in.size(), word.size());
    if (in.left(n) != word.left(n)) return 0;
    return in.size() < word.size() ? -1 : int(word.size());
}

} // namespace

QByteArray UpdateDataPacket(uint32_t address, const QByteArray& data) {
    QByteArray packet(1, '\x01');
    for (int shift = 0; shift < 32; shift += 8)
        packet.append(char(address >> shift));
    packet.append(data.left(PageBytes).leftJustified(PageBytes, '\0'));
    return WithSum16(packet);
}

int SimUpdate::frameLength(const QByteArray& in) const {
    if (const int n = WordLength(in, "UPDATE"); n != 0) return n;
    if (loaderMode)
        if (const int n = WordLength(in, "PROGRAM"); n != 0) return n;
    if (!armed_) return 0;
    switch (uint8_t(in.at(0))) {
    case 0x02:
        // A page request is 02 hi lo 06; the identify command is 02 alone.
        if (in.size() >= 4 && in.at(3) == '\x06') return 4;
        return in.size() >= 2 && in.size() < 4 ? -1 : 1;
    case 0x01:
        return in.size() < PacketBytes ? -1 : PacketBytes;
    case EndByte:
        return 1;
    default:
        return 0;
    }
}

std::optional<QByteArray> SimUpdate::answer(const QByteArray& frame) {
    SimRadio& radio = radio_;
    if (frame == "UPDATE" || frame == "PROGRAM") {
        armed_ = true;
        started = true;
        return "\x06";
    }
    if (frame.size() == 1 && frame.at(0) == '\x02') return radio.identReply();
    if (frame.size() == 4) {
        const int page = uint8_t(frame.at(1)) << 8 | uint8_t(frame.at(2));
        pageRequests.push_back(page);
        return PageReply(page, radio.bytes(uint32_t(page) * PageBytes, PageBytes));
    }
    if (frame.size() == PacketBytes) {
        uint32_t sum = 0;
        for (int i = 1; i <= 36; ++i)
            sum += uint8_t(frame.at(i));
        const bool sumOk = uint8_t(frame.at(37)) == (sum & 0xFF) &&
                           uint8_t(frame.at(38)) == ((sum >> 8) & 0xFF) && frame.at(39) == '\x06';
        if (!sumOk || alwaysNak || naksSent_ < naksBeforeAccept) {
            ++naksSent_;
            return "\x15";
        }
        naksSent_ = 0;
        packets.push_back(frame);
        uint32_t address = 0;
        for (int i = 0; i < 4; ++i)
            address |= uint32_t(uint8_t(frame.at(1 + i))) << (8 * i);
        radio.setBytes(address, frame.mid(5, 32));
        return "\x06";
    }
    // The end byte.
    armed_ = false;
    ended = true;
    return "\x06";
}

} // namespace hrx::test
