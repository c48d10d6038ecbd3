#pragma once
// The frames of the update exchange, which writes 32-byte pages of an update project into
// the radio and reads pages back. A reply is every byte received for a frame; `offset` is
// where the reply proper starts (behind the echoed frame in echo mode).

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace hrx {

inline constexpr int UpdatePacketBytes = 40;
inline constexpr int UpdatePageReplyBytes = 38;
inline constexpr int UpdatePageDataBytes = 32;
inline constexpr uint8_t UpdateResend = 0x15;
inline constexpr uint8_t UpdateEnd = 0x18;

// One data packet of an update write: its radio address and 32 bytes.
struct UpdatePacket {
    uint32_t address = 0;
    QByteArray data;
};

// "UPDATE", or for a project of the older form "PROGRAM".
QByteArray MakeUpdateStartFrame(bool olderForm);
// 01, address (4 bytes, lowest first), the 32 data bytes (zeros where `data` is shorter),
// the 16-bit sum of bytes 1 to 36 (lowest first), 06.
QByteArray MakeUpdateDataFrame(const UpdatePacket& packet);
// 02, page high byte, page low byte, 06.
QByteArray MakePageReadFrame(int page);
QByteArray MakeUpdateEndFrame(); // 18

// The radio's answer to a page request: 02, the page (high byte first), its 32 bytes, the
// 16-bit sum of bytes 1 to 34 (lowest first), 06. The 32 bytes when the reply is one for
// `page`; nothing otherwise.
std::optional<QByteArray> CheckPageReply(const QByteArray& reply, int offset, int page);
// The reply a radio gives for a page (the simulated radio sends it).
QByteArray MakePageReply(int page, const QByteArray& data32);

// The identify reply during an update: 16 bytes, "I" first, 06 last; the model of bytes 1 to
// 7 up to the first byte 00 or FF, the version of bytes 9 to 12 without bytes 00 and FF.
struct UpdateIdent {
    QString model;
    QString version;
};
std::optional<UpdateIdent> GetUpdateIdent(const QByteArray& reply, int offset);

} // namespace hrx
