#pragma once
// Helpers of the codec tests: image bytes as hexadecimal text, a recorder of reported
// messages, and the marked lines of a map.

#include "codec/codecstate.h"

#include "core/records/channel.h"

#include "core/services/byteimage.h"
#include "core/services/reporter.h"
#include "support/reportrecorder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace hrx::test {

// The TDMA item switch a decoded channel comes back with: the decoder derives it from the
// simplex and TDMA fields; with TDMA 3 it writes nothing, so the record keeps `otherwise`.
inline int DecodedTdmaItem(const ChannelData& c, int otherwise) {
    if (c.TDMA == 0) return c.simplex == 1 ? 0 : c.simplex == 0 ? 1 : otherwise;
    if (c.TDMA == 1) return 2;
    if (c.TDMA == 2) return 3;
    return otherwise;
}

// "43 01 25 00" for the image bytes from the address.
inline QString ImageHex(const ByteImage& image, uint32_t address, int count) {
    return QString::fromLatin1(image.bytesAt(address, count).toHex(' ').toUpper());
}
inline void PutHex(ByteImage& image, uint32_t address, const char* hex) {
    image.setBytes(address, QByteArray::fromHex(QByteArray(hex)));
}

// Every line of the map with this mark, in order.
inline std::vector<uint32_t> MarkedLines(const LineMap& map, uint8_t mark = 1) {
    std::vector<uint32_t> lines;
    for (auto l = map.findNext(0, mark); l; l = map.findNext(*l + 1, mark))
        lines.push_back(*l);
    return lines;
}
// The lines from address / 16 for `count` bytes.
inline std::vector<uint32_t> LinesOf(uint32_t address, int count) {
    std::vector<uint32_t> lines;
    for (uint32_t l = address / 16; l <= (address + uint32_t(count) - 1) / 16; ++l)
        lines.push_back(l);
    return lines;
}

} // namespace hrx::test
