#include "memorymap.h"

#include "codecstate.h"
#include "imagefields.h"

#include <algorithm>
#include <array>
#include <vector>

namespace hrx {

namespace {

// In the order the read passes have always marked them.
constexpr std::array AllAreas{
    area::PasswordLine, area::RadioInfoBlock,
    // Pass 3 and the pass-2 areas of a codeplug read.
    area::ContactBitmap, area::NxdnContactBitmap, area::VfoChannels, area::CommUnitSlots,
    area::CommUnitFree, area::ContactIndex, area::NxdnContactIndex, area::SmsHeaders,
    area::SmsStates, area::SmsHead, area::FmVfo, area::FmBitmap, area::FmScanBitmap,
    area::FiveToneBlock, area::FiveToneInfoCodes, area::DtmfSettings, area::DtmfCodes,
    area::TwoToneEncodeBitmap, area::TwoToneSettings, area::TwoToneDecodeBitmap, area::ZoneBitmap,
    area::RadioIdBitmap, area::ScanListBitmap, area::ZoneHideBitmap, area::AmZoneBitmap,
    area::AlarmBlock, area::AlarmContactBlock, area::ChannelBitmap, area::EncryptionCodesN,
    area::EncryptionCodeRecords, area::AmChannelBitmap, area::AutoRepFreqs, area::AmVfo,
    area::MdcRecordTable, area::MdcUseTable, area::KeyEntries256, area::GeneralBlock,
    area::BootTexts, area::GpsText, area::ZoneBars, area::MasterId, area::AprsBlock,
    area::AprsExtTexts, area::AprsTxText, area::AprsFilter, area::Arc4Entries,
    area::RoamChannelBitmap, area::RoamZoneBitmap, area::ZonePositionsA, area::ZonePositionsB,
    area::DtmfEncodeList, area::OneKeyBlock, area::StatusBitmap, area::MdcDecodeSettings,
    area::MdcBitmap, area::GroupListBitmap, area::NxdnGroupListBitmap, area::NxdnSettings,
    area::NxdnEmgCodes, area::NxdnStatus, area::BlackIdTable, area::RxBlackIdTable,
    area::NxdnEmgType,
    // Pass 1 of a codeplug read.
    area::CommUnits, area::Contacts, area::NxdnContacts, area::SmsTexts, area::FmChannels,
    area::FiveToneEncodeList, area::TwoToneEncodeList, area::TwoToneDecodeList, area::MdcCallList,
    area::AmChannels, area::ZoneMembers, area::ZoneNames, area::ZoneRoamMaps, area::AmZoneScanMaps,
    area::AmZonePositions, area::AmZones, area::RadioIds, area::ScanLists, area::Channels,
    area::GroupLists, area::NxdnGroupLists, area::RoamChannels, area::RoamZones, area::MdcContacts,
    // Written, never read.
    area::SmsStatesTail, area::KeyBitmap256, area::Arc4Bitmap, area::DigitalIdTable,
    area::NxdnIdTable,
    // The database phases.
    area::NxdnRxBitmap, area::NxdnRxContacts, area::NxdnRxIdTable, area::RxHeader, area::RxRecords,
    area::RxIndex};

const PagedImage& ImageOf(const CodecState& st, uint32_t address) {
    if (address >= CommDataHighBegin) return st.CommDataHigh;
    if (address >= CommDataContactBegin) return st.CommDataContact;
    return st.CommData;
}

// A table's bytes as the read passes see them: a byte outside the image reads 0.
std::vector<uint8_t> PeekBytes(const PagedImage& img, uint32_t a, uint32_t count) {
    std::vector<uint8_t> bytes(count);
    if (img.containsRange(a, count))
        img.read(a, bytes.data(), count);
    else
        for (uint32_t k = 0; k < count; ++k)
            bytes[k] = img.peek(a + k);
    return bytes;
}

uint32_t PeekU32(const PagedImage& img, uint32_t a) {
    return uint32_t(img.peek(a)) | uint32_t(img.peek(a + 1)) << 8 |
           uint32_t(img.peek(a + 2)) << 16 | uint32_t(img.peek(a + 3)) << 24;
}

// The database pages from the first up to the last used address in the header.
void MarkUpToLast(const CodecState& st, const MapArea& a, LineMap& map, uint8_t mark) {
    uint32_t last = PeekU32(st.CommDataContact, a.table + 4);
    if (last >> 24 > 0x7F) last = 0;
    // The header comes from the radio: the records cannot run past the database area.
    last = std::min(last, map.endLine() * LineBytes - 1);
    for (uint64_t p = a.base; p <= last; p += a.stride) {
        if (p + a.bytes < last)
            map.markBytes(uint32_t(p), a.bytes, mark);
        else
            map.markBytes(uint32_t(p), uint32_t(last - p + 1), mark);
    }
}

} // namespace

std::span<const MapArea> MemoryMap() {
    return AllAreas;
}

void MarkArea(CodecState& st, const MapArea& a, uint8_t mark) {
    LineMap& map = a.transfer == Transfer::RxDatabase ? st.LineMapB : st.LineMapA;
    if (a.inUse == InUse::UpToLast) {
        MarkUpToLast(st, a, map, mark);
        return;
    }
    const PagedImage& tables = ImageOf(st, a.table);
    const PagedImage& slotImage = ImageOf(st, a.slotTable);
    const uint64_t mapEnd = uint64_t(map.endLine()) * LineBytes;
    const auto markRecord = [&](int i) {
        uint64_t record = 0;
        switch (a.slot) {
        case Slot::Own:
            record = a.recordAddress(i);
            break;
        case Slot::ByteTable:
            record = a.recordAddress(slotImage.peek(a.slotTable + a.slotStep * uint32_t(i)));
            break;
        case Slot::IndexEntry: {
            // The entries come from the radio: one that names a record beyond the address
            // space is skipped like an erased one.
            const uint32_t n = PeekU32(slotImage, a.slotTable + 4 * uint32_t(i));
            if (n >> 24 > 0x7F) return;
            record = a.base + uint64_t(n / uint32_t(a.perPage)) * a.pageStride +
                     uint64_t(n % uint32_t(a.perPage)) * a.stride;
            if (record + a.bytes > mapEnd) return;
            break;
        }
        }
        map.markBytes(uint32_t(record), a.bytes, mark);
    };
    switch (a.inUse) {
    case InUse::Always:
        for (int i = 0; i < a.count; ++i)
            markRecord(i);
        return;
    case InUse::BitSet:
    case InUse::BitClear:
    case InUse::ClearRun: {
        // The bitmap walked to the records in use: the areas have up to thousands of records
        // and a read finds few of them in use.
        const std::vector<uint8_t> bits = PeekBytes(tables, a.table, (uint32_t(a.count) + 7) / 8);
        if (a.inUse == InUse::ClearRun) {
            const int end = NextBitmapBit(bits.data(), 0, a.count, true);
            for (int i = 0; i < end; ++i)
                markRecord(i);
            return;
        }
        const bool used = a.inUse == InUse::BitSet;
        for (int i = NextBitmapBit(bits.data(), 0, a.count, used); i < a.count;
             i = NextBitmapBit(bits.data(), i + 1, a.count, used))
            markRecord(i);
        return;
    }
    case InUse::ByteZero:
    case InUse::ByteNotFF:
        for (int i = 0; i < a.count; ++i) {
            const uint8_t b = tables.peek(a.table + uint32_t(i));
            if (a.inUse == InUse::ByteZero ? b == 0 : b != 0xFF) markRecord(i);
        }
        return;
    case InUse::UpToLast:
        return;
    }
}

void MarkAreas(CodecState& st, Transfer transfer, int pass) {
    for (const MapArea& a : AllAreas)
        if (a.transfer == transfer && a.pass == pass) MarkArea(st, a, uint8_t(pass));
}

} // namespace hrx
