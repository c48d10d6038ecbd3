#pragma once
// The radio's memory map: every area of the radio's memory that a transfer moves or an
// encoder writes, with the table that says which of its records are in use and the pass
// that reads it. The encoders take their addresses from here, the read passes mark their
// lines from here (MarkAreas), and the tests check the one against the other.

#include <cstdint>
#include <span>

namespace hrx {

struct CodecState;

// The transfer whose passes read an area.
enum class Transfer : uint8_t {
    Every,      // the first line of every exchange (the password line)
    Codeplug,   // a codeplug read
    RadioInfo,  // a radio-information read
    RxDatabase, // the digital received-contact database (line map B)
    NxdnRx,     // the NXDN received contacts
};

// How the area's table says that record i is in use.
enum class InUse : uint8_t {
    Always,    // every record: a fixed area
    BitSet,    // bit i of the bitmap at `table` is set
    BitClear,  // bit i is clear
    ClearRun,  // bit i is clear, from record 0 up to the first set bit (lists kept packed)
    ByteZero,  // the byte at table + i is 0
    ByteNotFF, // the byte at table + i is not 0xFF
    UpToLast,  // the pages up to the last used address, the 32-bit value at table + 4
};

// Where the bytes of a used record i lie.
enum class Slot : uint8_t {
    Own,        // at its own position i
    ByteTable,  // at position n, the byte at slotTable + slotStep x i
    IndexEntry, // at position n, the 32-bit entry at slotTable + 4 i (skipped above 0x7FFFFFFF)
};

struct MapArea {
    uint32_t base;
    uint32_t bytes; // of one record, as a read moves them
    int count = 1;  // records (positions)
    uint32_t stride = 0;
    int perPage = 0; // records to a page; 0: one page
    uint32_t pageStride = 0;
    InUse inUse = InUse::Always;
    uint32_t table = 0;
    Slot slot = Slot::Own;
    uint32_t slotTable = 0;
    uint32_t slotStep = 0;
    // The pass of `transfer` that reads it; 0 for an area a read never needs because every
    // write builds it again from the lists (the radio's lookup tables and key bitmaps).
    int pass = 2;
    Transfer transfer = Transfer::Codeplug;

    // The address of the record at position n.
    constexpr uint32_t recordAddress(int n) const {
        if (perPage == 0) return base + uint32_t(n) * stride;
        return base + uint32_t(n / perPage) * pageStride + uint32_t(n % perPage) * stride;
    }
};

inline constexpr uint32_t RecordPageBytes = 0x80000;

namespace area {

// The shapes most areas take, so that each area below is one row of values. With `perPage`,
// that many records to a record page, the pages RecordPageBytes apart.

constexpr MapArea paged(MapArea a, int perPage) {
    if (perPage > 0) {
        a.perPage = perPage;
        a.pageStride = RecordPageBytes;
    }
    return a;
}

// `count` records of `bytes`, `stride` apart, in use where their bit of `bitmap` is set;
// read in pass 1, after the bitmap.
constexpr MapArea bitmapList(uint32_t base, uint32_t bytes, int count, uint32_t stride,
                             const MapArea& bitmap, int perPage = 0) {
    return paged({.base = base,
                  .bytes = bytes,
                  .count = count,
                  .stride = stride,
                  .inUse = InUse::BitSet,
                  .table = bitmap.base,
                  .pass = 1},
                 perPage);
}

// `count` records in use where their byte of `freeTable` is 0, each at the position the
// byte at `slotTable` + `slotStep` x i gives; read in pass 1.
constexpr MapArea slotList(uint32_t base, uint32_t bytes, int count, uint32_t stride,
                           const MapArea& freeTable, uint32_t slotTable, uint32_t slotStep,
                           int perPage = 0) {
    MapArea a = bitmapList(base, bytes, count, stride, freeTable, perPage);
    a.inUse = InUse::ByteZero;
    a.slot = Slot::ByteTable;
    a.slotTable = slotTable;
    a.slotStep = slotStep;
    return a;
}

// The 32-bit index entries of a packed list, in use where their bit of `bitmap` is clear.
constexpr MapArea indexEntries(uint32_t base, int count, const MapArea& bitmap) {
    return {.base = base,
            .bytes = 4,
            .count = count,
            .stride = 4,
            .inUse = InUse::BitClear,
            .table = bitmap.base};
}

// A packed list of 200-byte records, 1000 to a page, in use from the first up to the first
// set bit of `bitmap`, each at its own position; read in pass 1.
constexpr MapArea packedList(uint32_t base, int count, const MapArea& bitmap,
                             Transfer transfer = Transfer::Codeplug) {
    MapArea a = bitmapList(base, 200, count, 200, bitmap, 1000);
    a.inUse = InUse::ClearRun;
    a.transfer = transfer;
    return a;
}

// A packed list whose records stand where their entry of `index` says.
constexpr MapArea indexedList(uint32_t base, int count, const MapArea& bitmap,
                              const MapArea& index) {
    MapArea a = packedList(base, count, bitmap);
    a.slot = Slot::IndexEntry;
    a.slotTable = index.base;
    return a;
}

// A table of 8-byte IDs that every write builds again from the lists: never read.
constexpr MapArea idTable(uint32_t base, int count, int perPage = 0,
                          Transfer transfer = Transfer::Codeplug) {
    return paged(
        {.base = base, .bytes = 8, .count = count, .stride = 8, .pass = 0, .transfer = transfer},
        perPage);
}

// Bitmaps and tables are areas of their own (read in pass 2 or 3); the records they mark
// as used follow them in pass 1. The lists' rows give base, record bytes, count, stride,
// the table that marks use (and for slot lists where the slots are), and records to a page.

// ---- Every exchange and the radio information ----
inline constexpr MapArea PasswordLine{
    .base = 0x4F80020, .bytes = 1, .pass = 3, .transfer = Transfer::Every};
inline constexpr MapArea RadioInfoBlock{
    .base = 0x4F80000, .bytes = 256, .pass = 1, .transfer = Transfer::RadioInfo};

// ---- Channels ----
inline constexpr MapArea ChannelBitmap{.base = 0x3482A00, .bytes = 512};
inline constexpr MapArea Channels = bitmapList(0x1000000, 128, 4000, 128, ChannelBitmap, 128);
// The two VFO channels, positions 4000 and 4001 of the channel layout.
inline constexpr MapArea VfoChannels{
    .base = Channels.recordAddress(4000), .bytes = 128, .count = 2, .stride = 128};

// ---- Zones, radio IDs, scan lists ----
inline constexpr MapArea ZoneBitmap{.base = 0x3482C00, .bytes = 32};
inline constexpr MapArea ZoneHideBitmap{.base = 0x3482C20, .bytes = 32};
inline constexpr MapArea ZoneMembers = bitmapList(0x2000000, 512, 250, 0x200, ZoneBitmap);
inline constexpr MapArea ZoneNames = bitmapList(0x3600000, 64, 250, 64, ZoneBitmap);
inline constexpr MapArea ZoneRoamMaps = bitmapList(0x4C00000, 26, 250, 32, ZoneBitmap);
inline constexpr MapArea ZonePositionsA{.base = 0x3500400, .bytes = 512};
inline constexpr MapArea ZonePositionsB{.base = 0x3500600, .bytes = 512};
inline constexpr MapArea ZoneBars{.base = 0x3502000, .bytes = 1024};
inline constexpr MapArea RadioIdBitmap{.base = 0x3482C40, .bytes = 32};
inline constexpr MapArea RadioIds = bitmapList(0x3680000, 64, 250, 64, RadioIdBitmap);
inline constexpr MapArea ScanListBitmap{.base = 0x3482C60, .bytes = 32};
inline constexpr MapArea ScanLists = bitmapList(0x2100000, 512, 250, 0x200, ScanListBitmap, 32);

// ---- AM and FM ----
inline constexpr MapArea AmVfo{.base = 0x3884000, .bytes = 64};
inline constexpr MapArea AmChannelBitmap{.base = 0x3884200, .bytes = 32};
inline constexpr MapArea AmChannels = bitmapList(0x3880000, 64, 256, 64, AmChannelBitmap);
inline constexpr MapArea AmZoneBitmap{.base = 0x3884400, .bytes = 16};
inline constexpr MapArea AmZoneScanMaps = bitmapList(0x3884800, 4, 16, 4, AmZoneBitmap);
inline constexpr MapArea AmZonePositions = bitmapList(0x3884600, 2, 16, 2, AmZoneBitmap);
inline constexpr MapArea AmZones = bitmapList(0x3888000, 128, 16, 0x80, AmZoneBitmap);
inline constexpr MapArea FmVfo{.base = 0x3402000, .bytes = 64};
inline constexpr MapArea FmBitmap{.base = 0x3402040, .bytes = 16};
inline constexpr MapArea FmScanBitmap{.base = 0x3402050, .bytes = 16};
inline constexpr MapArea FmChannels = bitmapList(0x3400000, 64, 100, 64, FmBitmap);

// ---- Short messages and communication units ----
inline constexpr MapArea SmsHeaders{.base = 0x2980000, .bytes = 1600};
inline constexpr MapArea SmsStates{.base = 0x2980800, .bytes = 100};
// The encoder writes the states of 128 slots; those past the 100 are always free.
inline constexpr MapArea SmsStatesTail{.base = SmsStates.base + 100, .bytes = 28, .pass = 0};
inline constexpr MapArea SmsHead{.base = 0x2980880, .bytes = 1};
inline constexpr MapArea SmsTexts =
    slotList(0x3180000, 512, 100, 0x200, SmsStates, SmsHeaders.base + 3, 16, 20);
inline constexpr MapArea CommUnitSlots{.base = 0x3800000, .bytes = 128};
inline constexpr MapArea CommUnitFree{.base = 0x3800100, .bytes = 128};
inline constexpr MapArea CommUnits =
    slotList(0x3801000, 64, 128, 64, CommUnitFree, CommUnitSlots.base, 1);

// ---- Signalling ----
inline constexpr MapArea FiveToneBlock{.base = 0x3481900, .bytes = 112}; // bitmap, settings, codes
inline constexpr MapArea FiveToneEncodeList = bitmapList(0x3480000, 64, 100, 64, FiveToneBlock);
inline constexpr MapArea FiveToneInfoCodes{.base = 0x3481A00, .bytes = 1024};
inline constexpr MapArea DtmfSettings{.base = 0x3481E00, .bytes = 16};
inline constexpr MapArea DtmfCodes{.base = 0x3481E10, .bytes = 64};
inline constexpr MapArea DtmfEncodeList{.base = 0x3500800, .bytes = 256};
inline constexpr MapArea TwoToneEncodeBitmap{.base = 0x3482800, .bytes = 16};
inline constexpr MapArea TwoToneDecodeBitmap{.base = 0x3482810, .bytes = 16};
inline constexpr MapArea TwoToneSettings{.base = 0x3482820, .bytes = 32};
inline constexpr MapArea TwoToneEncodeList = bitmapList(0x3482000, 32, 24, 32, TwoToneEncodeBitmap);
inline constexpr MapArea TwoToneDecodeList = bitmapList(0x3482400, 64, 16, 64, TwoToneDecodeBitmap);
inline constexpr MapArea MdcBitmap{.base = 0x3703900, .bytes = 16};
inline constexpr MapArea MdcDecodeSettings{.base = 0x3703910, .bytes = 16};
inline constexpr MapArea MdcCallList = bitmapList(0x3702000, 64, 100, 64, MdcBitmap);
inline constexpr MapArea MdcRecordTable{.base = 0x4980000, .bytes = 128};
inline constexpr MapArea MdcUseTable{.base = 0x4980100, .bytes = 128};
// The only list whose table marks a free record with 0xFF.
inline constexpr MapArea MdcContacts{.base = 0x4A00000,
                                     .bytes = 64,
                                     .count = 128,
                                     .stride = 64,
                                     .inUse = InUse::ByteNotFF,
                                     .table = MdcRecordTable.base,
                                     .pass = 1};
inline constexpr MapArea AlarmBlock{.base = 0x3483000, .bytes = 48};
inline constexpr MapArea AlarmContactBlock{.base = 0x3482E00, .bytes = 48};
inline constexpr MapArea OneKeyBlock{.base = 0x3700000, .bytes = 5424};
inline constexpr MapArea StatusBitmap{.base = 0x3701500, .bytes = 4};

// ---- Options ----
inline constexpr MapArea GeneralBlock{.base = 0x3500000, .bytes = 512};
inline constexpr MapArea BootTexts{.base = 0x3500900, .bytes = 96}; // both boot lines, the password
inline constexpr MapArea GpsText{.base = 0x3501280, .bytes = 48};
inline constexpr MapArea MasterId{.base = 0x3684000, .bytes = 64};
inline constexpr MapArea AprsBlock{.base = 0x3501000, .bytes = 256};
inline constexpr MapArea AprsTxText{.base = 0x3501200, .bytes = 82};
inline constexpr MapArea AprsFilter{.base = 0x3501300, .bytes = 256};
inline constexpr MapArea AprsExtTexts{.base = 0x3502400, .bytes = 256};
inline constexpr MapArea AutoRepFreqs{.base = 0x3483200, .bytes = 1000};
inline constexpr MapArea RoamChannelBitmap{.base = 0x2084000, .bytes = 32};
inline constexpr MapArea RoamZoneBitmap{.base = 0x2084080, .bytes = 8};
inline constexpr MapArea RoamChannels = bitmapList(0x2080000, 64, 250, 64, RoamChannelBitmap);
inline constexpr MapArea RoamZones = bitmapList(0x2085000, 128, 64, 0x80, RoamZoneBitmap);

// ---- Encryption ----
inline constexpr MapArea KeyEntries256{.base = 0x3580000, .bytes = 0x4000};
inline constexpr MapArea Arc4Entries{.base = 0x3584000, .bytes = 0xFF0};
inline constexpr MapArea EncryptionCodesN{.base = 0x3585000, .bytes = 64};
inline constexpr MapArea EncryptionCodeRecords{.base = 0x3585100, .bytes = 0x500};
// The key bitmaps follow from the keys' numbers.
inline constexpr MapArea KeyBitmap256{.base = 0x3585600, .bytes = 32, .pass = 0};
inline constexpr MapArea Arc4Bitmap{.base = 0x3585620, .bytes = 32, .pass = 0};

// ---- Group lists ----
inline constexpr MapArea GroupListBitmap{.base = 0x3701510, .bytes = 32};
inline constexpr MapArea GroupLists = bitmapList(0x3780000, 273, 250, 0x200, GroupListBitmap);
inline constexpr MapArea NxdnGroupListBitmap{.base = 0x4BA0000, .bytes = 32};
inline constexpr MapArea NxdnGroupLists =
    bitmapList(0x4B80000, 512, 250, 0x200, NxdnGroupListBitmap);

// ---- NXDN settings ----
inline constexpr MapArea NxdnSettings{.base = 0x4B00000, .bytes = 80};
inline constexpr MapArea NxdnEmgCodes{.base = 0x4B00200, .bytes = 112};
inline constexpr MapArea NxdnEmgType{.base = 0x4B002C0, .bytes = 16};
inline constexpr MapArea NxdnStatus{.base = 0x4B00400, .bytes = 3200};

// ---- Digital contacts ----
inline constexpr MapArea ContactBitmap{.base = 0x3980000, .bytes = 1250, .pass = 3};
inline constexpr MapArea ContactIndex = indexEntries(0x3900000, 10000, ContactBitmap);
inline constexpr MapArea Contacts = indexedList(0x3A00000, 10000, ContactBitmap, ContactIndex);
inline constexpr MapArea DigitalIdTable = idTable(0x3F00000, 10000);
inline constexpr MapArea BlackIdTable{.base = 0x4C80000, .bytes = 8192};
inline constexpr MapArea RxBlackIdTable{.base = 0x4C82000, .bytes = 8192};

// ---- NXDN contacts ----
inline constexpr MapArea NxdnContactBitmap{.base = 0x18080000, .bytes = 125, .pass = 3};
inline constexpr MapArea NxdnContactIndex = indexEntries(0x18000000, 1000, NxdnContactBitmap);
inline constexpr MapArea NxdnContacts =
    indexedList(0x18100000, 1000, NxdnContactBitmap, NxdnContactIndex);
inline constexpr MapArea NxdnIdTable = idTable(0x18180000, 1000);

// ---- NXDN received contacts ----
// The bitmap has an entry for each of 64008 records: 8001 bytes.
inline constexpr MapArea NxdnRxBitmap{
    .base = 0x18280000, .bytes = 8001, .transfer = Transfer::NxdnRx};
inline constexpr MapArea NxdnRxContacts =
    packedList(0x18300000, 66000, NxdnRxBitmap, Transfer::NxdnRx);
inline constexpr MapArea NxdnRxIdTable = idTable(0x1A400000, 66000, 32000, Transfer::NxdnRx);

// ---- The digital received-contact database ----
// The records fill 200000 bytes of each page, up to the last used address in the header.
inline constexpr MapArea RxHeader{.base = 0x7000000, .bytes = 8, .transfer = Transfer::RxDatabase};
inline constexpr MapArea RxRecords{.base = 0x7900000,
                                   .bytes = 200000,
                                   .count = 334,
                                   .stride = RecordPageBytes,
                                   .inUse = InUse::UpToLast,
                                   .table = RxHeader.base,
                                   .pass = 1,
                                   .transfer = Transfer::RxDatabase};
inline constexpr MapArea RxIndex = idTable(0x7080000, 17 * 32000, 32000, Transfer::RxDatabase);

} // namespace area

// Every area above.
std::span<const MapArea> MemoryMap();

// Marks the lines of the records of `a` that are in use, as the image says, with `mark`:
// in line map B for the received-contact database, in line map A otherwise. A record whose
// address comes from the radio and lies beyond the map is skipped.
void MarkArea(CodecState& st, const MapArea& a, uint8_t mark);
// Marks every area of pass `pass` of `transfer` with the pass's number.
void MarkAreas(CodecState& st, Transfer transfer, int pass);

} // namespace hrx
