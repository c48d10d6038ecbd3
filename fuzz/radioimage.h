#pragma once
// The input form of the radio-image target and of its seeds: the radio's memory as a few
// pieces laid into the areas of the memory map. The first byte is the transfer choice (bit 0
// the received-contact database, bit 1 the NXDN received contacts) and the second the band
// code of the identify reply; then each piece is
//   area (1 byte, an index into MemoryMap() modulo its size), record (2 bytes), offset
//   (2 bytes), length (2 bytes), all little-endian, and `length` bytes (fewer at the end),
// laid at the record's address in the area plus the offset, over the memory of a radio that
// a new codeplug was written to (RadioBase); a later piece lies over an earlier one.

#include "codec/codecstate.h"
#include "codec/contactarrange.h"
#include "codec/dispatch.h"
#include "codec/memorymap.h"
#include "codec/nxdncontactcodec.h"
#include "codec/rxcontactcodec.h"
#include "core/records/codeplug.h"
#include "files/defaultimage.h"

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace hrx::fuzz {

inline constexpr int RadioPieceHeader = 7;

// The image of the three windows that an address lies in; nullptr outside them.
template <class State> auto RadioImageAt(State& st, uint32_t address) -> decltype(&st.CommData) {
    for (auto* image : {&st.CommData, &st.CommDataHigh, &st.CommDataContact})
        if (image->contains(address)) return image;
    return nullptr;
}

// What a write of `cp` leaves in the cleared images of `st`: the codeplug, then the chosen
// databases, as the write exchange encodes them. False when an encoder failed.
inline bool WriteRadio(Codeplug& cp, CodecState& st) {
    if (!SetAllCommData(cp, st)) return false;
    if (st.CommObj.rxContactsChosen()) SetCommDataByRxContact(cp, st);
    if (st.CommObj.nxdnRxChosen()) {
        ArrangeContactLists(cp, st);
        SetCommDataByNxdnRxContact(cp, st);
    }
    return st.CommDataReady;
}

// The memory of a radio after a write of a new codeplug with both databases, made once.
inline const CodecState& RadioBase() {
    static const std::unique_ptr<CodecState> base = [] {
        auto st = std::make_unique<CodecState>();
        ClearCommData(*st);
        ClearTransferMaps(*st);
        st->CommObj = {.RxContacts = 1, .OtherData = 1, .NxdnRx = 1};
        auto cp = std::make_unique<Codeplug>();
        BuildDefaultCodeplug(*cp);
        if (!WriteRadio(*cp, *st)) std::abort();
        return st;
    }();
    return *base;
}

// The radio's memory an input gives: the pieces over RadioBase(), read a stretch at a time.
class RadioMemory {
public:
    // The pieces of the input after its two leading bytes.
    explicit RadioMemory(QByteArrayView pieces) {
        const auto map = MemoryMap();
        qsizetype at = 0;
        const auto u16 = [&](qsizetype p) {
            return uint16_t(uint8_t(pieces[p]) | uint8_t(pieces[p + 1]) << 8);
        };
        while (at + RadioPieceHeader <= pieces.size()) {
            const MapArea& a = map[uint8_t(pieces[at]) % map.size()];
            const int record = u16(at + 1) % std::max(a.count, 1);
            const uint64_t address = uint64_t(a.recordAddress(record)) + u16(at + 3);
            const qsizetype length =
                std::min<qsizetype>(u16(at + 5), pieces.size() - at - RadioPieceHeader);
            pieces_.push_back({address, pieces.sliced(at + RadioPieceHeader, length)});
            at += RadioPieceHeader + length;
        }
    }

    // A stretch of the radio's memory to fetch: `count` bytes from `address`, which lie in one
    // window of the radio's memory, into `to` (an image of that window).
    struct Stretch {
        uint32_t address;
        uint32_t count;
        PagedImage* to;
    };

    // Lays each stretch (ascending and apart) into its image: what RadioBase() holds there,
    // then the pieces over it. Only the pages and pieces present are copied, and a piece is
    // laid only into the stretches it meets rather than every stretch looking at every piece.
    void fetchInto(std::span<const Stretch> stretches) const {
        for (const Stretch& s : stretches) {
            if (const PagedImage* base = RadioImageAt(RadioBase(), s.address))
                s.to->copyFrom(*base, s.address, s.count);
            else
                s.to->fill(s.address, int(s.count), 0);
        }
        // Later pieces lie over earlier ones: each byte ends as the last piece over it.
        for (const Piece& p : pieces_) {
            const uint64_t pieceEnd = p.address + uint64_t(p.bytes.size());
            auto s =
                std::partition_point(stretches.begin(), stretches.end(), [&](const Stretch& t) {
                    return uint64_t(t.address) + t.count <= p.address;
                });
            for (; s != stretches.end() && s->address < pieceEnd; ++s) {
                const uint64_t first = std::max<uint64_t>(p.address, s->address);
                const uint64_t end = std::min<uint64_t>(pieceEnd, uint64_t(s->address) + s->count);
                if (first < end)
                    s->to->write(uint32_t(first),
                                 reinterpret_cast<const uint8_t*>(p.bytes.data()) +
                                     (first - p.address),
                                 uint32_t(end - first));
            }
        }
    }

private:
    struct Piece {
        uint64_t address;
        QByteArrayView bytes; // into the input
    };
    std::vector<Piece> pieces_;
};

// The piece that lays `bytes` at record `record` of area `area` (its index in MemoryMap()).
inline QByteArray RadioPiece(int area, int record, int offset, QByteArrayView bytes) {
    QByteArray piece;
    const auto put16 = [&piece](int v) {
        piece += char(v & 0xFF);
        piece += char(v >> 8 & 0xFF);
    };
    piece += char(area);
    put16(record);
    put16(offset);
    put16(int(bytes.size()));
    piece += bytes;
    return piece;
}

} // namespace hrx::fuzz
