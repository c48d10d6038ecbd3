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

// Bitmaps and tables are areas of their own (read in pass 2 or 3); the records they mark
// as used follow them in pass 1.

// ---- Every exchange and the radio information ----
inline constexpr MapArea PasswordLine{
    .base = 0x4F80020, .bytes = 1, .pass = 3, .transfer = Transfer::Every};
inline constexpr MapArea RadioInfoBlock{
    .base = 0x4F80000, .bytes = 256, .pass = 1, .transfer = Transfer::RadioInfo};

// ---- Channels ----
inline constexpr MapArea ChannelBitmap{.base = 0x3482A00, .bytes = 512};
inline constexpr MapArea Channels{.base = 0x1000000,
                                  .bytes = 128,
                                  .count = 4000,
                                  .stride = 128,
                                  .perPage = 128,
                                  .pageStride = RecordPageBytes,
                                  .inUse = InUse::BitSet,
                                  .table = ChannelBitmap.base,
                                  .pass = 1};
// The two VFO channels, positions 4000 and 4001 of the channel layout.
inline constexpr MapArea VfoChannels{
    .base = Channels.recordAddress(4000), .bytes = 128, .count = 2, .stride = 128};

// ---- Zones, radio IDs, scan lists ----
inline constexpr MapArea ZoneBitmap{.base = 0x3482C00, .bytes = 32};
inline constexpr MapArea ZoneHideBitmap{.base = 0x3482C20, .bytes = 32};
inline constexpr MapArea ZoneMembers{.base = 0x2000000,
                                     .bytes = 512,
                                     .count = 250,
                                     .stride = 0x200,
                                     .inUse = InUse::BitSet,
                                     .table = ZoneBitmap.base,
                                     .pass = 1};
inline constexpr MapArea ZoneNames{.base = 0x3600000,
                                   .bytes = 64,
                                   .count = 250,
                                   .stride = 64,
                                   .inUse = InUse::BitSet,
                                   .table = ZoneBitmap.base,
                                   .pass = 1};
inline constexpr MapArea ZoneRoamMaps{.base = 0x4C00000,
                                      .bytes = 26,
                                      .count = 250,
                                      .stride = 32,
                                      .inUse = InUse::BitSet,
                                      .table = ZoneBitmap.base,
                                      .pass = 1};
inline constexpr MapArea ZonePositionsA{.base = 0x3500400, .bytes = 512};
inline constexpr MapArea ZonePositionsB{.base = 0x3500600, .bytes = 512};
inline constexpr MapArea ZoneBars{.base = 0x3502000, .bytes = 1024};
inline constexpr MapArea RadioIdBitmap{.base = 0x3482C40, .bytes = 32};
inline constexpr MapArea RadioIds{.base = 0x3680000,
                                  .bytes = 64,
                                  .count = 250,
                                  .stride = 64,
                                  .inUse = InUse::BitSet,
                                  .table = RadioIdBitmap.base,
                                  .pass = 1};
inline constexpr MapArea ScanListBitmap{.base = 0x3482C60, .bytes = 32};
inline constexpr MapArea ScanLists{.base = 0x2100000,
                                   .bytes = 512,
                                   .count = 250,
                                   .stride = 0x200,
                                   .perPage = 32,
                                   .pageStride = RecordPageBytes,
                                   .inUse = InUse::BitSet,
                                   .table = ScanListBitmap.base,
                                   .pass = 1};

// ---- AM and FM ----
inline constexpr MapArea AmVfo{.base = 0x3884000, .bytes = 64};
inline constexpr MapArea AmChannelBitmap{.base = 0x3884200, .bytes = 32};
inline constexpr MapArea AmChannels{.base = 0x3880000,
                                    .bytes = 64,
                                    .count = 256,
                                    .stride = 64,
                                    .inUse = InUse::BitSet,
                                    .table = AmChannelBitmap.base,
                                    .pass = 1};
inline constexpr MapArea AmZoneBitmap{.base = 0x3884400, .bytes = 16};
inline constexpr MapArea AmZoneScanMaps{.base = 0x3884800,
                                        .bytes = 4,
                                        .count = 16,
                                        .stride = 4,
                                        .inUse = InUse::BitSet,
                                        .table = AmZoneBitmap.base,
                                        .pass = 1};
inline constexpr MapArea AmZonePositions{.base = 0x3884600,
                                         .bytes = 2,
                                         .count = 16,
                                         .stride = 2,
                                         .inUse = InUse::BitSet,
                                         .table = AmZoneBitmap.base,
                                         .pass = 1};
inline constexpr MapArea AmZones{.base = 0x3888000,
                                 .bytes = 128,
                                 .count = 16,
                                 .stride = 0x80,
                                 .inUse = InUse::BitSet,
                                 .table = AmZoneBitmap.base,
                                 .pass = 1};
inline constexpr MapArea FmVfo{.base = 0x3402000, .bytes = 64};
inline constexpr MapArea FmBitmap{.base = 0x3402040, .bytes = 16};
inline constexpr MapArea FmScanBitmap{.base = 0x3402050, .bytes = 16};
inline constexpr MapArea FmChannels{.base = 0x3400000,
                                    .bytes = 64,
                                    .count = 100,
                                    .stride = 64,
                                    .inUse = InUse::BitSet,
                                    .table = FmBitmap.base,
                                    .pass = 1};

// ---- Short messages and communication units ----
inline constexpr MapArea SmsHeaders{.base = 0x2980000, .bytes = 1600};
inline constexpr MapArea SmsStates{.base = 0x2980800, .bytes = 100};
// The encoder writes the states of 128 slots; those past the 100 are always free.
inline constexpr MapArea SmsStatesTail{.base = SmsStates.base + 100, .bytes = 28, .pass = 0};
inline constexpr MapArea SmsHead{.base = 0x2980880, .bytes = 1};
inline constexpr MapArea SmsTexts{.base = 0x3180000,
                                  .bytes = 512,
                                  .count = 100,
                                  .stride = 0x200,
                                  .perPage = 20,
                                  .pageStride = RecordPageBytes,
                                  .inUse = InUse::ByteZero,
                                  .table = SmsStates.base,
                                  .slot = Slot::ByteTable,
                                  .slotTable = SmsHeaders.base + 3,
                                  .slotStep = 16,
                                  .pass = 1};
inline constexpr MapArea CommUnitSlots{.base = 0x3800000, .bytes = 128};
inline constexpr MapArea CommUnitFree{.base = 0x3800100, .bytes = 128};
inline constexpr MapArea CommUnits{.base = 0x3801000,
                                   .bytes = 64,
                                   .count = 128,
                                   .stride = 64,
                                   .inUse = InUse::ByteZero,
                                   .table = CommUnitFree.base,
                                   .slot = Slot::ByteTable,
                                   .slotTable = CommUnitSlots.base,
                                   .slotStep = 1,
                                   .pass = 1};

// ---- Signalling ----
inline constexpr MapArea FiveToneBlock{.base = 0x3481900, .bytes = 112}; // bitmap, settings, codes
inline constexpr MapArea FiveToneEncodeList{.base = 0x3480000,
                                            .bytes = 64,
                                            .count = 100,
                                            .stride = 64,
                                            .inUse = InUse::BitSet,
                                            .table = FiveToneBlock.base,
                                            .pass = 1};
inline constexpr MapArea FiveToneInfoCodes{.base = 0x3481A00, .bytes = 1024};
inline constexpr MapArea DtmfSettings{.base = 0x3481E00, .bytes = 16};
inline constexpr MapArea DtmfCodes{.base = 0x3481E10, .bytes = 64};
inline constexpr MapArea DtmfEncodeList{.base = 0x3500800, .bytes = 256};
inline constexpr MapArea TwoToneEncodeBitmap{.base = 0x3482800, .bytes = 16};
inline constexpr MapArea TwoToneDecodeBitmap{.base = 0x3482810, .bytes = 16};
inline constexpr MapArea TwoToneSettings{.base = 0x3482820, .bytes = 32};
inline constexpr MapArea TwoToneEncodeList{.base = 0x3482000,
                                           .bytes = 32,
                                           .count = 24,
                                           .stride = 32,
                                           .inUse = InUse::BitSet,
                                           .table = TwoToneEncodeBitmap.base,
                                           .pass = 1};
inline constexpr MapArea TwoToneDecodeList{.base = 0x3482400,
                                           .bytes = 64,
                                           .count = 16,
                                           .stride = 64,
                                           .inUse = InUse::BitSet,
                                           .table = TwoToneDecodeBitmap.base,
                                           .pass = 1};
inline constexpr MapArea MdcBitmap{.base = 0x3703900, .bytes = 16};
inline constexpr MapArea MdcDecodeSettings{.base = 0x3703910, .bytes = 16};
inline constexpr MapArea MdcCallList{.base = 0x3702000,
                                     .bytes = 64,
                                     .count = 100,
                                     .stride = 64,
                                     .inUse = InUse::BitSet,
                                     .table = MdcBitmap.base,
                                     .pass = 1};
inline constexpr MapArea MdcRecordTable{.base = 0x4980000, .bytes = 128};
inline constexpr MapArea MdcUseTable{.base = 0x4980100, .bytes = 128};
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
inline constexpr MapArea RoamChannels{.base = 0x2080000,
                                      .bytes = 64,
                                      .count = 250,
                                      .stride = 64,
                                      .inUse = InUse::BitSet,
                                      .table = RoamChannelBitmap.base,
                                      .pass = 1};
inline constexpr MapArea RoamZones{.base = 0x2085000,
                                   .bytes = 128,
                                   .count = 64,
                                   .stride = 0x80,
                                   .inUse = InUse::BitSet,
                                   .table = RoamZoneBitmap.base,
                                   .pass = 1};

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
inline constexpr MapArea GroupLists{.base = 0x3780000,
                                    .bytes = 273,
                                    .count = 250,
                                    .stride = 0x200,
                                    .inUse = InUse::BitSet,
                                    .table = GroupListBitmap.base,
                                    .pass = 1};
inline constexpr MapArea NxdnGroupListBitmap{.base = 0x4BA0000, .bytes = 32};
inline constexpr MapArea NxdnGroupLists{.base = 0x4B80000,
                                        .bytes = 512,
                                        .count = 250,
                                        .stride = 0x200,
                                        .inUse = InUse::BitSet,
                                        .table = NxdnGroupListBitmap.base,
                                        .pass = 1};

// ---- NXDN settings ----
inline constexpr MapArea NxdnSettings{.base = 0x4B00000, .bytes = 80};
inline constexpr MapArea NxdnEmgCodes{.base = 0x4B00200, .bytes = 112};
inline constexpr MapArea NxdnEmgType{.base = 0x4B002C0, .bytes = 16};
inline constexpr MapArea NxdnStatus{.base = 0x4B00400, .bytes = 3200};

// ---- Digital contacts ----
inline constexpr MapArea ContactBitmap{.base = 0x3980000, .bytes = 1250, .pass = 3};
inline constexpr MapArea ContactIndex{.base = 0x3900000,
                                      .bytes = 4,
                                      .count = 10000,
                                      .stride = 4,
                                      .inUse = InUse::BitClear,
                                      .table = ContactBitmap.base};
inline constexpr MapArea Contacts{.base = 0x3A00000,
                                  .bytes = 200,
                                  .count = 10000,
                                  .stride = 200,
                                  .perPage = 1000,
                                  .pageStride = RecordPageBytes,
                                  .inUse = InUse::ClearRun,
                                  .table = ContactBitmap.base,
                                  .slot = Slot::IndexEntry,
                                  .slotTable = ContactIndex.base,
                                  .pass = 1};
inline constexpr MapArea DigitalIdTable{
    .base = 0x3F00000, .bytes = 8, .count = 10000, .stride = 8, .pass = 0};
inline constexpr MapArea BlackIdTable{.base = 0x4C80000, .bytes = 8192};
inline constexpr MapArea RxBlackIdTable{.base = 0x4C82000, .bytes = 8192};

// ---- NXDN contacts ----
inline constexpr MapArea NxdnContactBitmap{.base = 0x18080000, .bytes = 125, .pass = 3};
inline constexpr MapArea NxdnContactIndex{.base = 0x18000000,
                                          .bytes = 4,
                                          .count = 1000,
                                          .stride = 4,
                                          .inUse = InUse::BitClear,
                                          .table = NxdnContactBitmap.base};
inline constexpr MapArea NxdnContacts{.base = 0x18100000,
                                      .bytes = 200,
                                      .count = 1000,
                                      .stride = 200,
                                      .perPage = 1000,
                                      .pageStride = RecordPageBytes,
                                      .inUse = InUse::ClearRun,
                                      .table = NxdnContactBitmap.base,
                                      .slot = Slot::IndexEntry,
                                      .slotTable = NxdnContactIndex.base,
                                      .pass = 1};
inline constexpr MapArea NxdnIdTable{
    .base = 0x18180000, .bytes = 8, .count = 1000, .stride = 8, .pass = 0};

// ---- NXDN received contacts ----
// The bitmap has an entry for each of 64008 records: 8001 bytes.
inline constexpr MapArea NxdnRxBitmap{
    .base = 0x18280000, .bytes = 8001, .transfer = Transfer::NxdnRx};
inline constexpr MapArea NxdnRxContacts{.base = 0x18300000,
                                        .bytes = 200,
                                        .count = 66000,
                                        .stride = 200,
                                        .perPage = 1000,
                                        .pageStride = RecordPageBytes,
                                        .inUse = InUse::ClearRun,
                                        .table = NxdnRxBitmap.base,
                                        .pass = 1,
                                        .transfer = Transfer::NxdnRx};
inline constexpr MapArea NxdnRxIdTable{.base = 0x1A400000,
                                       .bytes = 8,
                                       .count = 66000,
                                       .stride = 8,
                                       .perPage = 32000,
                                       .pageStride = RecordPageBytes,
                                       .pass = 0,
                                       .transfer = Transfer::NxdnRx};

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
inline constexpr MapArea RxIndex{.base = 0x7080000,
                                 .bytes = 8,
                                 .count = 17 * 32000,
                                 .stride = 8,
                                 .perPage = 32000,
                                 .pageStride = RecordPageBytes,
                                 .pass = 0,
                                 .transfer = Transfer::RxDatabase};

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
