// The memory map against the read passes: with every record of every list in use, the
// passes fetch every line of every area a read needs.

#include "codec/codecstate.h"
#include "codec/memorymap.h"

#include <gtest/gtest.h>

#include <utility>

using namespace hrx;

namespace {

const PagedImage& ImageAt(const CodecState& st, uint32_t address) {
    if (address >= CommDataHighBegin) return st.CommDataHigh;
    if (address >= CommDataContactBegin) return st.CommDataContact;
    return st.CommData;
}
PagedImage& ImageAt(CodecState& st, uint32_t address) {
    return const_cast<PagedImage&>(ImageAt(std::as_const(st), address));
}

void SetLittle32(PagedImage& image, uint32_t address, uint32_t value) {
    for (uint32_t k = 0; k < 4; ++k)
        image.setByte(address + k, uint8_t(value >> (8 * k)));
}

// An image in which every area's table says that all of its records are in use, each at
// its own position.
void UseEveryRecord(CodecState& st) {
    for (const MapArea& a : MemoryMap()) {
        PagedImage& table = ImageAt(st, a.table);
        switch (a.inUse) {
        case InUse::BitSet:
            table.fill(a.table, (a.count + 7) / 8, 0xFF);
            break;
        case InUse::UpToLast: // the last byte of the last page
            SetLittle32(table, a.table + 4, a.recordAddress(a.count - 1) + a.bytes - 1);
            break;
        default:
            break; // a clear bit or a zero byte is a used record
        }
        PagedImage& slotImage = ImageAt(st, a.slotTable);
        for (int i = 0; i < a.count; ++i) {
            if (a.slot == Slot::ByteTable)
                slotImage.setByte(a.slotTable + a.slotStep * uint32_t(i), uint8_t(i));
            if (a.slot == Slot::IndexEntry)
                SetLittle32(slotImage, a.slotTable + 4 * uint32_t(i), uint32_t(i));
        }
    }
}

TEST(MemoryMap, EveryRecordInUseIsFetched) {
    CodecState st;
    st.CommObj = {.RxContacts = 1, .OtherData = 1, .NxdnRx = 1};
    UseEveryRecord(st);
    for (const Transfer t : {Transfer::Every, Transfer::Codeplug, Transfer::RadioInfo,
                             Transfer::RxDatabase, Transfer::NxdnRx})
        for (int pass = 3; pass >= 1; --pass)
            MarkAreas(st, t, pass);

    for (const MapArea& a : MemoryMap()) {
        if (a.pass == 0) continue;
        const LineMap& map = a.transfer == Transfer::RxDatabase ? st.LineMapB : st.LineMapA;
        int missing = 0;
        int first = -1;
        for (int n = 0; n < a.count; ++n) {
            const uint32_t r = a.recordAddress(n);
            for (uint32_t l = r / LineBytes; l <= (r + a.bytes - 1) / LineBytes; ++l)
                if (map.at(l) == 0) {
                    ++missing;
                    if (first < 0) first = n;
                }
        }
        EXPECT_EQ(missing, 0) << "area at 0x" << std::hex << a.base << ": record " << std::dec
                              << first << " not fetched";
    }
}

} // namespace
