#pragma once
// The frames of the codeplug exchange and the checks of the radio's replies. A reply is
// every byte received for the frame; `offset` is where the reply proper starts (the length
// of the echoed frame in echo mode, else 0). Block addresses are big-endian.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace hrx {

inline constexpr uint8_t Ack = 0x06;
inline constexpr int LinkReplyLength = 3;
inline constexpr int IdentReplyLength = 16;
inline constexpr int BlockFrameLength = 24;
inline constexpr int BlockDataLength = 16;
// The block that holds the radio's password; the first block of every exchange.
inline constexpr uint32_t PasswordBlockAddress = 0x4F80020;
// The model and version a radio must report.
inline constexpr char OwnModel[] = "HRX-5N3";
inline constexpr char RadioFirmwareVersion[] = "V100";

QByteArray MakeLinkFrame();  // "PROGRAM"
QByteArray MakeIdentFrame(); // 02
QByteArray MakeEndFrame();   // "END"
// "R", address, 10.
QByteArray MakeReadFrame(uint32_t address);
// "W", address, 10, the 16 data bytes, their sum, 06.
QByteArray MakeWriteFrame(uint32_t address, const QByteArray& data16);

// The 8-bit sum of bytes `from` to `to`; `to` 0 means the third-last byte; 0 when from > to.
uint8_t GetByteSum(const QByteArray& bytes, int from, int to);
// The sum of `from` to `to` equals the byte at `sumIndex` (0: the second-last byte).
bool CheckReplySum(const QByteArray& bytes, int from, int to, int sumIndex);

// Exactly one byte 06 after the echo.
bool IsReplyAck(const QByteArray& reply, int offset);
// "ZR" 06, behind the echoed "PROGRAM" in echo mode, and nothing more.
bool CheckLinkReply(const QByteArray& reply, int offset);

struct RadioIdent {
    QString model; // ends at the first byte 0 or above 254
    int bandCode = 0;
    QString version; // bytes 0 and 255 skipped
    bool nxdn = false;
};
// The 16-byte identify reply ("I" ... 06); nullopt when it is not one.
std::optional<RadioIdent> GetRadioIdent(const QByteArray& reply, int offset);

// A 24-byte read reply for `address`: "W", that address, length 16, a right sum, 06.
bool CheckReadReply(const QByteArray& reply, int offset, uint32_t address);
// Address and data of a read reply that passed CheckReadReply.
uint32_t ReplyAddress(const QByteArray& reply, int offset);
QByteArray ReplyData(const QByteArray& reply, int offset);

// The radio's password in the password block's reply: data bytes 8 to 11, up to the first
// byte 0 or above 254, cut at a NUL, trailing blanks removed. Empty: no password.
QString RadioPasswordFromReply(const QByteArray& reply, int offset);
// No password, or exactly (case-sensitive) the entered one.
bool CheckRadioPassword(const QByteArray& reply, int offset, const QString& entered);

} // namespace hrx
