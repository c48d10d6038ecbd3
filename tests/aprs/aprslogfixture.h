/*
 * Builds raw log entries and appends them to an AprsLogDownload, where a header and its payload
 * share the same position in two parallel lists. AnalogHeader and DigitalHeader place the same
 * time fields at different offsets, and numbers wider than a byte go in low byte first.
 */
#pragma once
// Log entries as the radio sends them: 32-byte headers and 256-byte payloads, built from
// the fields a test cares about.

#include "aprs/aprslog.h"
#include "link/recordlists.h"

#include <QByteArray>

#include <cstdint>

namespace hrx::test {

// The one-digit defaults make the lack of zero padding visible: the tests expect 2024-3-5 9:7:2.
struct PacketTime {
    int year = 2024, month = 3, day = 5, hour = 9, minute = 7, second = 2;
};

inline QByteArray AnalogHeader(const QByteArray& call, uint8_t ssid, uint8_t kind,
                               PacketTime t = {}) {
    QByteArray h(32, '\0');
    // The call sign has room for six bytes, 2 to 7, as byte 8 is then written with the SSID.
    h.replace(2, call.size(), call);
    h[8] = char(ssid);
    // 2024 is 0x07E8, stored as E8 07.
    h[12] = char(t.year & 0xFF);
    h[13] = char(t.year >> 8);
    h[14] = char(t.month);
    h[15] = char(t.day);
    h[16] = char(t.hour);
    h[17] = char(t.minute);
    h[18] = char(t.second);
    h[19] = char(kind);
    return h;
}

inline QByteArray DigitalHeader(const QByteArray& id4, const QByteArray& distance4,
                                int16_t direction, PacketTime t = {}) {
    QByteArray h(32, '\0');
    // Exactly four bytes are needed, as another length would shift what follows and change the
    // header's size.
    h.replace(2, 4, id4);
    h[6] = char(t.year & 0xFF);
    h[7] = char(t.year >> 8);
    h[8] = char(t.month);
    h[9] = char(t.day);
    h[10] = char(t.hour);
    h[11] = char(t.minute);
    h[12] = char(t.second);
    h.replace(16, 4, distance4);
    h[20] = char(direction & 0xFF);
    h[21] = char(direction >> 8);
    return h;
}

// A payload of zeros with `bytes` put at `offset`.
inline QByteArray Payload(std::initializer_list<std::pair<int, QByteArray>> parts) {
    QByteArray p(256, '\0');
    // A part must end within the 256 bytes, or the array grows. Where parts overlap, the later one
    // wins.
    for (const auto& [offset, bytes] : parts)
        p.replace(offset, bytes.size(), bytes);
    return p;
}

inline void AddAnalog(AprsLogDownload& d, const QByteArray& header, const QByteArray& payload) {
    // The number is the list's size before the append, so entries count from 0.
    d.analog.push_back({qint32(d.analog.size()), header});
    d.analogPayload.push_back(payload);
}

inline void AddDigital(AprsLogDownload& d, const QByteArray& header, const QByteArray& payload) {
    d.digital.push_back({qint32(d.digital.size()), header});
    d.digitalPayload.push_back(payload);
}

} // namespace hrx::test
